// The facade's remote configuration: one fetch per run, and the fetched values handed on once activated.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/time/DateTime.h"
#include "sdk/common/SdkServices.h"
#include "services/AdManagerBase.h"
#include "services/PlatformServices.h"
#include "services/RewardPointsManager.h"
#include "services/SDK.h"

namespace Orvo {

namespace {

sdk::IRemoteConfig& Remote() {
    return engine::Engine::Current().System<sdk::SdkServices>().RemoteConfig();
}

// Leaves `field` alone when the value is not a whole number; clamps it into [low, int max] otherwise.
void ReadInteger(const char* key, int& field, int64_t low) {
    const std::optional<int64_t> value = Remote().GetValue(key).LongValue();
    if (!value) return;
    // The clamp works in 64 bits before the cast, so with low = 0 a value of -5 becomes 0 and
    // 3000000000 becomes 2147483647.
    field = static_cast<int>(std::clamp<int64_t>(*value, low, std::numeric_limits<int32_t>::max()));
}

}  // namespace

void SDK::FetchRemoteConfig() {
    const engine::Handle<SDK> self(this);
    Remote().FetchAsync(std::chrono::seconds(0), [self](const sdk::TaskResult& result) {
        if (self) self->OnFetchComplete(result);
    });
}

void SDK::OnFetchComplete(const sdk::TaskResult& /*result*/) {
    // The outcome is read from Info() and not from the task result. Only Success leaves the
    // switch; the other listed states log and return, so the ad manager and the reward tables keep
    // their values.
    const sdk::FetchInfo info = Remote().Info();
    switch (info.lastFetchStatus) {
        case sdk::LastFetchStatus::Pending:
            Log("Latest Fetch call still pending.");
            return;
        case sdk::LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == sdk::FetchFailureReason::Throttled) {
                Log("Fetch throttled until " + engine::FormatDateTime(info.throttledEndTime));
            } else {
                Log("Fetch failed for unknown reason");
            }
            return;
        case sdk::LastFetchStatus::NoFetchYet:
            Log("Fetch completed without a result");
            return;
        case sdk::LastFetchStatus::Success:
            break;
    }
    const engine::Handle<SDK> self(this);
    // Values are read only once activation has reported back: its callback leads to
    // OnRemoteActivated, which calls DisplayData.
    Remote().ActivateAsync([self](const sdk::TaskResult& result, bool activated) {
        if (self) self->OnRemoteActivated(result, activated);
    });
}

void SDK::OnRemoteActivated(const sdk::TaskResult& /*result*/, bool /*activated*/) {
    Log(fmt::format("Remote data loaded and ready (last fetch time {}).",
                    engine::FormatDateTime(Remote().Info().fetchTime)));
    DisplayData();
}

void SDK::DisplayData() {
    AdManagerBase& ads = *PlatformServices::Instance().adManager;
    ReadInteger("ads_gap_reward", ads.rewardedGap, 0);
    ReadInteger("ads_gap", ads.interstitialGap, 0);
    // Unlike the two gaps, this value has no floor at 0: -1 arrives as -1, where a gap of -1 would
    // become 0.
    ReadInteger("ads_random", ads.adsRandom, std::numeric_limits<int32_t>::min());

    sdk::IRemoteConfig& remote = Remote();
    RewardPointsManager& points = RewardPointsManager::Instance();
    // Each text is judged on its own, so an unreadable one keeps its table while the others still
    // apply. An accepted text replaces the table as a whole, and pointers to its earlier entries
    // are stale afterwards.
    points.ApplyTakeFixJson(remote.GetValue("xxxx").StringValue());
    points.ApplyLimitJson(remote.GetValue("xxxx_Lim").StringValue());
    points.ApplyConfigJson(remote.GetValue("xxxx_XBane").StringValue());
}

}  // namespace Orvo
