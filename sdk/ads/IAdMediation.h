#pragma once
// The ad-mediation service as the game's ad manager uses it. Every event is raised on the main thread at
// the start of a frame, never inside the call that caused it.
#include <string>

#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "sdk/ads/AdEvents.h"
#include "sdk/ads/AdTypes.h"

namespace sdk {

class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    // Start-up: register the handler, set the key and the user id, then initialise.
    virtual engine::Event<const SdkConfiguration&>& OnSdkInitializedEvent() = 0;
    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;

    virtual FullscreenAdEvents& InterstitialEvents() = 0;
    virtual RewardedAdEvents& RewardedEvents() = 0;
    virtual FullscreenAdEvents& AppOpenEvents() = 0;
    virtual AdViewEvents& BannerEvents() = 0;
    virtual AdViewEvents& MRecEvents() = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

    virtual void LoadAppOpenAd(const std::string& adUnitId) = 0;
    virtual bool IsAppOpenAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowAppOpenAd(const std::string& adUnitId) = 0;

    // A banner starts loading when it is created and stays hidden until shown.
    virtual void CreateBanner(const std::string& adUnitId, AdViewPosition position) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void StartBannerAutoRefresh(const std::string& adUnitId) = 0;
    virtual void StopBannerAutoRefresh(const std::string& adUnitId) = 0;
    virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                         const std::string& value) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) = 0;

    // A medium rectangle loads only when asked to.
    virtual void CreateMRec(const std::string& adUnitId, AdViewPosition position) = 0;
    virtual void LoadMRec(const std::string& adUnitId) = 0;
    virtual void ShowMRec(const std::string& adUnitId) = 0;
    virtual void HideMRec(const std::string& adUnitId) = 0;
    virtual void StartMRecAutoRefresh(const std::string& adUnitId) = 0;
    virtual void StopMRecAutoRefresh(const std::string& adUnitId) = 0;
};

}  // namespace sdk
