#pragma once
// The ad manager over the ad-mediation service: keeps one interstitial, rewarded and app-open ad loaded
// (failed loads retry after 2, 4, 8, 16, 32, then 64 s of game time), paces interstitials with the
// cool-down, turns the service's events into the caller's callbacks, reports every step to analytics and
// every paid impression to attribution (a fifth of it) and to the reward points (all of it). Players whose
// record says ads are removed, or who are marked new, see no interstitial, banner, MREC or app-open ad;
// players with ads removed get rewarded outcomes without watching.
//
// Every request is answered exactly once:
//   interstitial: onDone, at once (ads off, cool-down, none ready) or when the shown ad closes or fails to
//                 show. A request while one is on screen finds none ready and is answered at once; the
//                 caller of the ad on screen keeps its own callback.
//   rewarded:     one of onRewarded (watched, or ads removed), onFailed (none ready, or it failed to show)
//                 and onSkipped (closed early). Callbacks are kept only for an ad actually shown, so a
//                 request while one is on screen hears onFailed and never the other caller's outcome.
// Watched rewarded ads: onRewarded runs before "VL_Rewarded_Close" is sent and before the cool-down moves
// by rewardedGap; closing any interstitial moves it by interstitialGap.
//
// Exempt from the interstitial cool-down: "PlayPushOutTable", "NextBtn", "Replay", "Exit", "GiveUpFixObj".
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Event.h"
#include "sdk/ads/AdTypes.h"
#include "sdk/analytics/SecondaryAnalyticsTypes.h"
#include "sdk/attribution/AttributionTypes.h"
#include "services/AdManagerBase.h"

namespace sdk {
class IAdMediation;
}

class MediationAdManager final : public AdManagerBase {
public:
    static constexpr std::array<std::string_view, 5> ExemptPositions = {"PlayPushOutTable", "NextBtn",
                                                                        "Replay", "Exit", "GiveUpFixObj"};

    // Takes the unit ids from the SDK settings.
    MediationAdManager();
    ~MediationAdManager() override;

    void Init() override;
    bool IsRewardedReady() override;
    void ShowAppOpen(const std::string& scene, const std::string& position) override;
    void ShowBanner(const std::string& scene, const std::string& position) override;
    void HideBanner(const std::string& scene, const std::string& position) override;
    void ShowMREC(const std::string& scene, const std::string& position) override;
    void HideMREC(const std::string& scene, const std::string& position) override;
    void ShowRewarded(const std::string& scene, const std::string& position, Callback onRewarded,
                      Callback onFailed, Callback onSkipped) override;
    void ShowInterstitial(const std::string& scene, const std::string& position, Callback onDone) override;
    void ShowAdTip(const std::string& scene, const std::string& position, Callback onDone) override;
    void ShowAdAnyWay(const std::string& scene, const std::string& position, bool flag,
                      Callback onDone) override;
    void ReleaseServiceHandlers() override;

    // 2 to the power min(6, n) seconds.
    static float RetryDelay(int n);
    static bool IsExempt(const std::string& position);

    const std::string& RewardedPlacement() const { return rewardedPlacement; }
    const std::string& InterstitialPlacement() const { return interstitialPlacement; }

    std::string bannerUnitId;
    std::string interstitialUnitId;
    std::string rewardedUnitId;
    std::string appOpenUnitId;
    std::string mrecUnitId;

private:
    // Start-up (MediationAdManager.cpp).
    void OnSdkInitialized();
    void SetUpRewarded();
    void SetUpInterstitial();
    void SetUpBanner();
    void SetUpMREC();
    void SetUpAppOpen();
    void LoadInterstitial();
    void LoadRewarded();
    void ReloadMREC();
    bool AdsOff() const;

    // Event handlers and reports (MediationAdManagerEvents.cpp).
    void OnInterstitialHidden();
    void OnInterstitialDisplayFailed();
    void OnRewardedHidden();
    void OnRewardedDisplayFailed();
    void ReportAdRevenue(int kind, const sdk::AdInfo& info);
    void AdEvent(sdk::AdAction action, sdk::AdEventType type, const std::string& placement);
    void OnAttributionChanged(const sdk::AttributionInfo& attribution);
    void RetryLater(int failures, std::function<void()> load);

    static sdk::IAdMediation& Mediation();

    // Subscribes to an event of the mediation service until ReleaseServiceHandlers.
    template <class... A, class F>
    void Listen(engine::Event<A...>& event, F&& handler) {
        const engine::EventToken token = event.Add(std::function<void(A...)>(std::forward<F>(handler)));
        _releases.push_back([&event, token] { event.Remove(token); });
    }

    std::string rewardedPlacement;
    std::string interstitialPlacement;
    bool _initStarted = false;
    bool _bannerCreated = false;
    bool _mrecCreated = false;
    bool _appOpenSetUp = false;
    std::vector<std::function<void()>> _releases;
};
