#pragma once
// What every screen asks of the advertisements, and what every implementation shares: the interstitial
// cool-down (the earliest local time at which the next interstitial may show, kept in the settings store
// under "Velkar_Ad_last_time" as "yyyy-MM-dd HH:mm:ss"), the gaps that push it, the pending callbacks and
// the load-failure counters. The one implementation is MediationAdManager.
//
// Scene and position are free texts the callers pass for analytics and pacing. Callbacks take no
// arguments; an empty one is simply not invoked.
//
// The cool-down never moves backwards: a push while one is pending extends from the pending time. A stored
// text that cannot be read as a time counts as no cool-down (and is replaced by the next push), and a push
// is capped so that the stored time always stays a readable date.
#include <functional>
#include <string>

class AdManagerBase {
public:
    using Callback = std::function<void()>;

    static constexpr const char* CooldownKey = "Velkar_Ad_last_time";

    AdManagerBase();
    virtual ~AdManagerBase();
    AdManagerBase(const AdManagerBase&) = delete;
    AdManagerBase& operator=(const AdManagerBase&) = delete;

    virtual void Init() = 0;
    virtual bool IsRewardedReady() = 0;
    virtual void ShowAppOpen(const std::string& scene, const std::string& position) = 0;
    virtual void ShowBanner(const std::string& scene, const std::string& position) = 0;
    virtual void HideBanner(const std::string& scene, const std::string& position) = 0;
    virtual void ShowMREC(const std::string& scene, const std::string& position) = 0;
    virtual void HideMREC(const std::string& scene, const std::string& position) = 0;
    virtual void ShowRewarded(const std::string& scene, const std::string& position, Callback onRewarded,
                              Callback onFailed, Callback onSkipped) = 0;
    virtual void ShowInterstitial(const std::string& scene, const std::string& position, Callback onDone) = 0;
    virtual void ShowAdTip(const std::string& scene, const std::string& position, Callback onDone) = 0;
    virtual void ShowAdAnyWay(const std::string& scene, const std::string& position, bool flag,
                              Callback onDone) = 0;

    // Lets go of everything an outside service holds of this manager (its event handlers); called when the
    // run ends, while the services still exist.
    virtual void ReleaseServiceHandlers() {}

    // The stored cool-down time, or now formatted when there is none; also kept in cooldownTime.
    std::string GetCooldownTime();
    // The cool-down time is at or before now (also when none is stored or it cannot be read).
    bool IsCooldownOver();
    // Pushes the cool-down time forward by `seconds` (from now when it is over, else from the pending time),
    // stores it and flushes the settings store. Negative seconds count as 0.
    void SetCooldown(int seconds);

    // Set from remote configuration after a successful fetch.
    int interstitialGap = 60;
    int rewardedGap = 60;
    int adsRandom = 50;

    // The longest a cool-down can reach from now.
    static constexpr int MaxCooldownSeconds = 10 * 365 * 24 * 3600;

protected:
    bool rewardEarned = false;
    int rewardedRetries = 0;
    Callback onRewarded;
    Callback onRewardFailed;
    Callback onRewardSkipped;
    int interstitialRetries = 0;
    Callback onInterstitialDone;
    int mrecRetries = 0;
    int appOpenRetries = 0;

    std::string cooldownKey = CooldownKey;
    std::string cooldownTime;
};
