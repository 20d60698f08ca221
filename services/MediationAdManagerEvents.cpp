// The handlers of the mediation service's events that end a request, and the reports of every impression.
#include <utility>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "foundation/DebugLogger.h"
#include "foundation/WaitToDoSomething.h"
#include "sdk/common/SdkServices.h"
#include "services/AnalyticsEvents.h"
#include "services/MediationAdManager.h"
#include "services/RewardPointsManager.h"

namespace {

sdk::SdkServices& Services() {
    return engine::Engine::Current().System<sdk::SdkServices>();
}

}  // namespace

void MediationAdManager::OnInterstitialHidden() {
    // The cool-down moves before the callback runs, so an interstitial the callback asks for is
    // already measured against the new gap.
    SetCooldown(interstitialGap);
    AnalyticsEvents::Send("VL_Interstitial_Close");
    // The stored callback is emptied before it is called: it may request another ad, and clearing
    // afterwards would wipe the callback stored for that new request.
    const Callback done = std::exchange(onInterstitialDone, nullptr);
    if (done) done();
    LoadInterstitial();
}

// Answers the same callback as a normal close, so the caller's flow goes on either way, but leaves
// the cool-down alone.
void MediationAdManager::OnInterstitialDisplayFailed() {
    AnalyticsEvents::Send("VL_Interstitial_Show_Error");
    AdEvent(sdk::AdAction::FailedShow, sdk::AdEventType::Interstitial, interstitialPlacement);
    const Callback done = std::exchange(onInterstitialDone, nullptr);
    if (done) done();
    LoadInterstitial();
}

// Picks one outcome from rewardEarned, then clears all three callbacks before running it. That
// order lets the outcome start another rewarded request without its fresh callbacks being lost,
// and keeps the unused ones from answering later.
void MediationAdManager::OnRewardedHidden() {
    Callback outcome;
    if (rewardEarned) {
        AdEvent(sdk::AdAction::RewardReceived, sdk::AdEventType::RewardedVideo, rewardedPlacement);
        AnalyticsEvents::Send("VL_Rewarded_Reward");
        outcome = std::exchange(onRewarded, nullptr);
    } else {
        AnalyticsEvents::Send("VL_Rewarded_Skip");
        outcome = std::exchange(onRewardSkipped, nullptr);
    }
    onRewarded = onRewardFailed = onRewardSkipped = nullptr;
    if (outcome) outcome();
    LoadRewarded();
    AnalyticsEvents::Send("VL_Rewarded_Close");
    SetCooldown(rewardedGap);
}

// Only the failure callback is run; the other two are dropped with it, and the cool-down does not
// move.
void MediationAdManager::OnRewardedDisplayFailed() {
    AdEvent(sdk::AdAction::FailedShow, sdk::AdEventType::RewardedVideo, rewardedPlacement);
    const Callback failed = std::exchange(onRewardFailed, nullptr);
    onRewarded = onRewardSkipped = nullptr;
    if (failed) failed();
    LoadRewarded();
    AnalyticsEvents::Send("VL_Rewarded_Show_Error");
}

// An impression that paid 0.05 is tracked as 0.01 USD for attribution, while SetPaid receives the
// full 0.05 together with the kind.
void MediationAdManager::ReportAdRevenue(int kind, const sdk::AdInfo& info) {
    sdk::SdkServices& services = Services();
    sdk::AttributionAdRevenue revenue(services.Settings().mediation.adRevenueSource);
    // The attribution service is told one fifth of what the impression paid.
    revenue.SetRevenue(0.2 * info.revenue, "USD");
    revenue.adRevenueNetwork = info.networkName;
    revenue.adRevenueUnit = info.adUnitIdentifier;
    revenue.adRevenuePlacement = info.placement;
    services.Attribution().TrackAdRevenue(revenue);
    RewardPointsManager::Instance().SetPaid(kind, info.revenue);
}

void MediationAdManager::AdEvent(sdk::AdAction action, sdk::AdEventType type, const std::string& placement) {
    sdk::SdkServices& services = Services();
    services.SecondaryAnalytics().AdEvent(action, type, services.Settings().mediation.adSdkName, placement);
}

void MediationAdManager::OnAttributionChanged(const sdk::AttributionInfo& attribution) {
    AnalyticsEvents::Send("TrackerName_" + attribution.trackerName);
    // The second event comes from what the service holds now, not from the argument, and is left
    // out when it holds nothing.
    if (const std::optional<sdk::AttributionInfo> current = Services().Attribution().Attribution()) {
        AnalyticsEvents::Send("TrackerName_2_" + current->trackerName);
    }
}

// The wait grows with the failure count: 1 gives 2 s, 3 gives 8 s, and 9 still gives 64 s because
// the exponent stops at 6.
void MediationAdManager::RetryLater(int failures, std::function<void()> load) {
    const float delay = RetryDelay(failures);
    Orvo::UI::DebugLogger::Instance().Log(
        fmt::format("ad load failed {} times; retrying in {} s", failures, delay));
    Orvo::UI::WaitToDoSomething::Instance().WaitForTimeToDo(delay, std::move(load));
}
