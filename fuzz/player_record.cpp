// The player record ("Velkar_PlayMan_" in the settings store), read by a new start of the player store.
#include <chrono>
#include <memory>
#include <string>

#include "engine/storage/Application.h"
#include "engine/time/DateTime.h"
#include "engine/time/WallClock.h"
#include "services/PlayManBean.h"
#include "services/PlayManStore.h"
#include "support/FuzzSupport.h"

namespace {

std::shared_ptr<engine::ManualWallClock> Clock() {
    static const auto clock =
        std::make_shared<engine::ManualWallClock>(*engine::ParseDateTime("2024-03-10 10:00:00"));
    return clock;
}

std::string NewId() { return "0123456789abcdef0123456789abcdef"; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ornath::fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(ornath::fuzz::AsText(data, size));
    ornath::fuzz::FreshDataFolder();
    engine::SettingsStore& prefs = engine::Application::Prefs();
    prefs.SetString(PlayManStore::SaveKey, text);
    const bool readable = Orvo::PlayManBean::FromJson(text, Clock()->Now()).has_value();

    PlayManStore first(Clock(), NewId);
    if (!readable) {
        // Kept aside rather than lost: it may carry the ad-removal purchase.
        FUZZ_CHECK(prefs.GetString(std::string(PlayManStore::SaveKey) + PlayManStore::DamagedKeySuffix) == text,
                   "an unreadable player record was not kept");
    }
    FUZZ_CHECK(!first.GetUuid().empty(), "a player without an id");
    first.AddAdNumDay();
    first.SetRemoveAd(true);

    // The same day again: nothing rolls over, and nothing written is lost.
    PlayManStore second(Clock(), NewId);
    FUZZ_CHECK(second.GetUuid() == first.GetUuid(), "the player id changed");
    FUZZ_CHECK(second.IsAdRemoved(), "the ad removal was lost");
    FUZZ_CHECK(second.GetLoginDay() == first.GetLoginDay(), "a login day counted twice on one day");
    FUZZ_CHECK(second.GetAdNumDay() == first.GetAdNumDay(), "today's grants changed");
    return 0;
}
