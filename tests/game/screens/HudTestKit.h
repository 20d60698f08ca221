#pragma once
// What the HUD tests add to a running headless game: a sound table that knows every sound (each clip named
// after its sound), a recording ad manager whose rewarded answers the test gives, and the tips overlay, so
// tests can read what was played, asked of the ads and shown as a message.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "foundation/AudioConfigSO.h"
#include "foundation/AudioManager.h"
#include "foundation/FrameworkPrefabs.h"
#include "foundation/PointOutView.h"
#include "foundation/SoundId.h"
#include "services/AdManagerBase.h"
#include "services/PlatformServices.h"

namespace hud_test {

// Records every call; a rewarded request waits until the test answers it.
class RecordingAds final : public AdManagerBase {
public:
    void Init() override {}
    bool IsRewardedReady() override { return true; }
    void ShowAppOpen(const std::string& s, const std::string& p) override { Record("ShowAppOpen", s, p); }
    void ShowBanner(const std::string& s, const std::string& p) override { Record("ShowBanner", s, p); }
    void HideBanner(const std::string& s, const std::string& p) override { Record("HideBanner", s, p); }
    void ShowMREC(const std::string& s, const std::string& p) override { Record("ShowMREC", s, p); }
    void HideMREC(const std::string& s, const std::string& p) override { Record("HideMREC", s, p); }
    void ShowRewarded(const std::string& s, const std::string& p, Callback rewarded, Callback failed,
                      Callback skipped) override {
        Record("ShowRewarded", s, p);
        pendingRewarded = std::move(rewarded);
        pendingFailed = std::move(failed);
        pendingSkipped = std::move(skipped);
    }
    void ShowInterstitial(const std::string& s, const std::string& p, Callback done) override {
        Record("ShowInterstitial", s, p);
        if (done) done();
    }
    void ShowAdTip(const std::string& s, const std::string& p, Callback done) override {
        Record("ShowAdTip", s, p);
        if (done) done();
    }
    void ShowAdAnyWay(const std::string& s, const std::string& p, bool, Callback done) override {
        Record("ShowAdAnyWay", s, p);
        if (done) done();
    }

    enum class Answer { Rewarded, Failed, Skipped };
    void AnswerRewarded(Answer answer) {
        Callback call = answer == Answer::Rewarded ? pendingRewarded
                        : answer == Answer::Failed ? pendingFailed
                                                   : pendingSkipped;
        pendingRewarded = pendingFailed = pendingSkipped = {};
        if (call) call();
    }
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call ? 1 : 0;
        return n;
    }

    std::vector<std::string> calls;  // "ShowMREC(defult,defult)"
    Callback pendingRewarded, pendingFailed, pendingSkipped;

private:
    void Record(const char* what, const std::string& s, const std::string& p) {
        calls.push_back(std::string(what) + "(" + s + "," + p + ")");
    }
};

class HudTestKit {
protected:
    // Call once the test's engine stands; steps one frame so the sound manager builds its table.
    void InstallKit(engine::Engine& engine) {
        std::vector<AudioItem> table;
        for (int i = 1; i < SoundIdCount; ++i) {
            const auto id = static_cast<SoundId>(i);
            table.push_back({id, {std::string(SoundIdName(id)), 0.2f, 1.f}});
        }
        engine.scene().CreateGameObject("AudioManager").AddComponentWith<AudioManager>([&](AudioManager& m) {
            m._audioConfig = std::make_shared<AudioConfigSO>(std::move(table));
        });
        auto recording = std::make_unique<RecordingAds>();
        ads = recording.get();
        PlatformServices::Instance().adManager = std::move(recording);
        FrameworkPrefabs::Register(engine.prefabs());
        engine.Instantiate("PointOutView");
        _engine = &engine;
        engine.Step(1.0 / 60);
    }

    int Sounds(SoundId id) const {
        return _engine->System<engine::AudioSystem>().NullBackend()->PlayCount(std::string(SoundIdName(id)));
    }
    // The texts of the tips on screen, oldest first.
    std::vector<std::string> Tips() const {
        std::vector<std::string> out;
        Orvo::UI::PointOutView* view = Orvo::UI::PointOutView::Instance();
        if (!view) return out;
        for (int i = 0; i < view->gameObject().ChildCount(); ++i) {
            const engine::GameObject* child = view->gameObject().GetChild(i);
            if (child->Name() != "PointOutUI" || !child->activeSelf()) continue;
            if (const auto* text = child->GetComponentInChildren<engine::Text>(true))
                out.push_back(text->text);
        }
        return out;
    }

    RecordingAds* ads = nullptr;  // owned by the platform services of the test's engine

private:
    engine::Engine* _engine = nullptr;
};

}  // namespace hud_test
