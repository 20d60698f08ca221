// The reward pacing: its three tables (the take table resource config/xxxx, and the remote texts "xxxx",
// "xxxx_Lim", "xxxx_XBane") and the stored cool-down ends (its own and the advertisements'). The first byte
// picks what the rest is.
#include <chrono>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/storage/Application.h"
#include "engine/time/DateTime.h"
#include "services/AdManagerBase.h"
#include "services/PlatformServices.h"
#include "services/RewardPointsJson.h"
#include "services/RewardPointsManager.h"
#include "services/ServiceRuntime.h"
#include "support/FuzzSupport.h"

// Tries the text on the three table readers, then hands it to one setter of the reward manager or
// stores it as both cool-down ends, as the first byte selects. Whatever the selection, the manager
// then goes through a reward, a payment and a given-up offer. Both cool-downs must end as readable
// dates within their limits.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ornath::fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The selector byte must exist before it is read; an input of one byte leaves an empty text.
    if (size == 0) return 0;
    // 0 selects the take table, 1 the limits, 2 the configuration and 3 the stored cool-downs; a
    // first byte of 7 gives 3.
    const int what = data[0] % 4;
    const std::string text(ornath::fuzz::AsText(data + 1, size - 1));

    if (const auto take = RewardPointsJson::ReadTakeTable(text)) {
        for (const TakeFix& entry : *take) (void)RewardPointsManager::ToPoints(entry.Rdm);
    }
    (void)RewardPointsJson::ReadLimitTable(text);
    (void)RewardPointsJson::ReadConfig(text);

    ornath::fuzz::FreshDataFolder();
    engine::Engine engine;
    // Stored before either manager is asked for below, so the texts are in place when a cool-down
    // is read.
    if (what == 3) {
        engine::Application::Prefs().SetString("Xxxs_Revenue_fixLastTime", text);
        engine::Application::Prefs().SetString(AdManagerBase::CooldownKey, text);
    }
    RewardPointsManager& points = RewardPointsManager::Instance();
    // Replaces the random draw with the midpoint, so this source of chance is fixed: 3 to 10 gives
    // 3 + 7 / 2 = 6. When hi is not above lo, the draw is lo.
    points.SetDraw([](int lo, int hi) { return hi > lo ? lo + (hi - lo) / 2 : lo; });
    if (what == 0) points.ApplyTakeFixJson(text);
    if (what == 1) points.ApplyLimitJson(text);
    if (what == 2) points.ApplyConfigJson(text);

    (void)points.GetMultiplier();
    (void)points.GetReward();
    (void)points.RollRewardChance();
    points.SetPaid(2, 0.01);
    points.AddRewardPoints(points.GetReward());
    (void)points.IsCooldownOver();
    points.StartGiveUpCooldown();
    // A cool-down never reaches beyond ten years from now, whatever was stored.
    const auto end = engine::ParseDateTime(points.GetCooldownEnd());
    FUZZ_CHECK(end.has_value(), "a cool-down end the manager wrote cannot be read");
    // Read once and used for both limits. The advertisements' cool-down is set after this reading,
    // and the extra second in the limit leaves room for the gap.
    const auto now = ServiceRuntime::Current().Now();
    FUZZ_CHECK(*end <= now + std::chrono::seconds(RewardPointsManager::MaxCooldownSeconds + 1),
               points.GetCooldownEnd());

    AdManagerBase& ads = *PlatformServices::Instance().adManager;
    (void)ads.IsCooldownOver();
    ads.SetCooldown(60);
    const auto adsEnd = engine::ParseDateTime(ads.GetCooldownTime());
    FUZZ_CHECK(adsEnd.has_value(), "an advertisement cool-down the manager wrote cannot be read");
    FUZZ_CHECK(*adsEnd <= now + std::chrono::seconds(AdManagerBase::MaxCooldownSeconds + 1), ads.GetCooldownTime());
    return 0;
}
