#pragma once
// The platform services' tests: the game fixture plus a fresh player record on the fixture's clock, the
// services' clock set to it, and the stand-ins of the current engine within reach. Ads are presented by a
// headless presenter in manual mode, so a test decides when an ad on screen closes and how.
#include <memory>
#include <string>
#include <vector>

#include "../GameTestFixture.h"
#include "engine/core/Engine.h"
#include "engine/storage/Application.h"
#include "sdk/ads/HeadlessAdPresenter.h"
#include "sdk/common/SdkServices.h"
#include "services/AdManagerBase.h"
#include "services/PlatformServices.h"
#include "services/PlayManStore.h"
#include "services/ServiceRuntime.h"

class ServicesTestFixture : public GameTestFixture {
protected:
    static constexpr double kFrame = 1.0 / 60;

    ServicesTestFixture() { StartRun(); }
    ~ServicesTestFixture() override {
        PlayManStore::ResetInstance();
        PlayManStore::SetWallClock(nullptr);
        PlayManStore::SetUuidSource(nullptr);
    }

    // A new run of the game over the same data folder: a new engine, a new player record store.
    void RestartRun() {
        Restart();
        StartRun();
    }

    sdk::SdkServices& Sdk() { return Engine().System<sdk::SdkServices>(); }
    ServiceRuntime& Runtime() { return Engine().System<ServiceRuntime>(); }
    AdManagerBase& Ads() { return *PlatformServices::Instance().adManager; }
    engine::SettingsStore& Prefs() { return engine::Application::Prefs(); }

    void Frame() { Engine().Step(kFrame); }
    // Moves engine time and the calendar clock together.
    void Advance(double seconds) {
        clock->Advance(std::chrono::milliseconds(static_cast<long>(seconds * 1000)));
        Engine().Advance(seconds, kFrame);
    }

    // The names of the analytics events logged so far, in order.
    std::vector<std::string> AnalyticsNames() {
        std::vector<std::string> names;
        for (const auto& call : Sdk().LocalAnalyticsService().Recorded().Calls()) {
            if (call.name == "LogEvent" && !call.args.empty()) names.push_back(call.args.front());
        }
        return names;
    }
    int TrackedAttributionEvents() { return Sdk().LocalAttributionService().Recorded().Count("TrackEvent"); }

    // Makes the record say that ads are removed, as the store would after a purchase.
    void RemoveAds() { PlayManStore::Instance().SetRemoveAd(true); }

    std::shared_ptr<sdk::HeadlessAdPresenter> presenter = std::make_shared<sdk::HeadlessAdPresenter>();

private:
    void StartRun() {
        PlayManStore::ResetInstance();
        PlayManStore::SetWallClock(clock);
        PlayManStore::SetUuidSource([] { return std::string("0123456789abcdef0123456789abcdef"); });
        Runtime().SetWallClock(clock);
        presenter = std::make_shared<sdk::HeadlessAdPresenter>();
        presenter->SetMode(sdk::HeadlessAdPresenter::Mode::Manual);
        Sdk().SetAdPresenter(presenter);
    }
};
