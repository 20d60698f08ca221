#pragma once
// The ad-mediation service, played locally. Ads "load" after AdSimulation::loadSeconds of engine time,
// are presented by an IAdPresenter (headless unless the app installs one), and pay their configured revenue
// when watched. Every event reaches its handlers on the main thread at the start of a frame.
//
// Full-screen ads (interstitial, rewarded, app-open), per ad unit: idle -> loading -> ready -> showing ->
// idle. Loading or ready units ignore further loads; a closed or failed ad leaves its unit idle, so the next
// load starts a new one. Only one full-screen ad covers the screen at a time.
//
// Outcomes on close:
//   watched (Completed): displayed, revenue paid, [received reward,] hidden
//   clicked:             displayed, clicked, revenue paid, [received reward,] hidden
//   skipped:             displayed, hidden (nothing paid, no reward)
// Showing a unit that is not ready, or while another full-screen ad is up, raises display failed only.
//
// Tests script what comes next: load outcomes per format, display failures, revenue, load time.
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "sdk/ads/AdSimulation.h"
#include "sdk/ads/IAdMediation.h"
#include "sdk/ads/IAdPresenter.h"
#include "sdk/common/AnswerQueue.h"
#include "sdk/common/CallRecorder.h"

namespace sdk {

class LocalAdMediation final : public IAdMediation {
public:
    enum class LoadOutcome { Fill, NoFill, NetworkError };

    explicit LocalAdMediation(AdSimulation simulation = {},
                              std::shared_ptr<IAdPresenter> presenter = nullptr);
    ~LocalAdMediation() override;

    // Null goes back to a headless presenter that completes every ad after its countdown.
    void SetPresenter(std::shared_ptr<IAdPresenter> presenter);
    IAdPresenter& Presenter() { return *_presenter; }

    // --- scripting -------------------------------------------------------------------------------
    // The next loads of this format end this way, in order; then the default (Fill unless changed).
    void PushLoadOutcome(AdFormat format, LoadOutcome outcome);
    void SetDefaultLoadOutcome(AdFormat format, LoadOutcome outcome);
    // The next show of this format raises display failed instead of presenting the ad.
    void PushDisplayFailure(AdFormat format);
    AdSimulation& Simulation() { return _simulation; }

    // --- inspection ------------------------------------------------------------------------------
    const CallRecorder& Recorded() const { return _calls; }
    bool HasSdkKey() const { return !_sdkKey.empty(); }
    const std::string& UserId() const { return _userId; }
    bool IsLoading(AdFormat format, const std::string& adUnitId) const;
    bool IsFullscreenAdShowing() const { return _showing.has_value(); }
    bool IsViewVisible(AdFormat format, const std::string& adUnitId) const;
    bool IsViewLoaded(AdFormat format, const std::string& adUnitId) const;
    bool IsAutoRefreshing(AdFormat format, const std::string& adUnitId) const;
    std::string BannerExtraParameter(const std::string& adUnitId, const std::string& key) const;

    // --- IAdMediation ----------------------------------------------------------------------------
    engine::Event<const SdkConfiguration&>& OnSdkInitializedEvent() override { return _onInitialized; }
    void SetSdkKey(const std::string& sdkKey) override;
    void SetUserId(const std::string& userId) override;
    void InitializeSdk() override;
    bool IsInitialized() const override { return _initialized; }

    FullscreenAdEvents& InterstitialEvents() override { return _interstitialEvents; }
    RewardedAdEvents& RewardedEvents() override { return _rewardedEvents; }
    FullscreenAdEvents& AppOpenEvents() override { return _appOpenEvents; }
    AdViewEvents& BannerEvents() override { return _bannerEvents; }
    AdViewEvents& MRecEvents() override { return _mrecEvents; }

    void LoadInterstitial(const std::string& adUnitId) override { Load(AdFormat::Interstitial, adUnitId); }
    bool IsInterstitialReady(const std::string& adUnitId) const override {
        return IsReady(AdFormat::Interstitial, adUnitId);
    }
    void ShowInterstitial(const std::string& adUnitId) override { Show(AdFormat::Interstitial, adUnitId); }

    void LoadRewardedAd(const std::string& adUnitId) override { Load(AdFormat::Rewarded, adUnitId); }
    bool IsRewardedAdReady(const std::string& adUnitId) const override {
        return IsReady(AdFormat::Rewarded, adUnitId);
    }
    void ShowRewardedAd(const std::string& adUnitId) override { Show(AdFormat::Rewarded, adUnitId); }

    void LoadAppOpenAd(const std::string& adUnitId) override { Load(AdFormat::AppOpen, adUnitId); }
    bool IsAppOpenAdReady(const std::string& adUnitId) const override {
        return IsReady(AdFormat::AppOpen, adUnitId);
    }
    void ShowAppOpenAd(const std::string& adUnitId) override { Show(AdFormat::AppOpen, adUnitId); }

    void CreateBanner(const std::string& adUnitId, AdViewPosition position) override;
    void ShowBanner(const std::string& adUnitId) override { ShowView(AdFormat::Banner, adUnitId); }
    void HideBanner(const std::string& adUnitId) override { HideView(AdFormat::Banner, adUnitId); }
    void StartBannerAutoRefresh(const std::string& adUnitId) override {
        SetAutoRefresh(AdFormat::Banner, adUnitId, true);
    }
    void StopBannerAutoRefresh(const std::string& adUnitId) override {
        SetAutoRefresh(AdFormat::Banner, adUnitId, false);
    }
    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                 const std::string& value) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) override;

    void CreateMRec(const std::string& adUnitId, AdViewPosition position) override;
    void LoadMRec(const std::string& adUnitId) override { LoadView(AdFormat::MRec, adUnitId); }
    void ShowMRec(const std::string& adUnitId) override { ShowView(AdFormat::MRec, adUnitId); }
    void HideMRec(const std::string& adUnitId) override { HideView(AdFormat::MRec, adUnitId); }
    void StartMRecAutoRefresh(const std::string& adUnitId) override {
        SetAutoRefresh(AdFormat::MRec, adUnitId, true);
    }
    void StopMRecAutoRefresh(const std::string& adUnitId) override {
        SetAutoRefresh(AdFormat::MRec, adUnitId, false);
    }

private:
    using UnitKey = std::pair<AdFormat, std::string>;
    enum class UnitState { Idle, Loading, Ready, Showing };
    struct ViewUnit {
        AdViewPosition position = AdViewPosition::BottomCenter;
        bool loading = false;
        bool loaded = false;
        bool visible = false;
        bool autoRefresh = false;
        engine::Color background = engine::Color::Clear();
        std::map<std::string, std::string> extras;
    };

    void Load(AdFormat format, const std::string& adUnitId);
    bool IsReady(AdFormat format, const std::string& adUnitId) const;
    void Show(AdFormat format, const std::string& adUnitId);
    void OnPresentationClosed(AdFormat format, const std::string& adUnitId, PresentationResult result);
    void FailDisplay(AdFormat format, const std::string& adUnitId, AdError::Code code, std::string message);
    FullscreenAdEvents& FullscreenEventsOf(AdFormat format);

    ViewUnit* FindView(AdFormat format, const std::string& adUnitId, const char* call);
    void CreateView(AdFormat format, const std::string& adUnitId, AdViewPosition position);
    void LoadView(AdFormat format, const std::string& adUnitId);
    void ShowView(AdFormat format, const std::string& adUnitId);
    void HideView(AdFormat format, const std::string& adUnitId);
    void SetAutoRefresh(AdFormat format, const std::string& adUnitId, bool on);
    void PayViewImpression(AdFormat format, const std::string& adUnitId);
    AdViewEvents& ViewEventsOf(AdFormat format);

    LoadOutcome NextLoadOutcome(AdFormat format);
    AdInfo MakeInfo(AdFormat format, const std::string& adUnitId) const;
    std::string LabelOf(AdFormat format) const;

    AdSimulation _simulation;
    std::shared_ptr<IAdPresenter> _presenter;
    CallRecorder _calls;
    AnswerQueue _answers;
    // Lets a presenter's close callback see that this service has gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    std::string _sdkKey;
    std::string _userId;
    bool _initializing = false;
    bool _initialized = false;

    std::map<UnitKey, UnitState> _fullscreen;
    std::map<UnitKey, ViewUnit> _views;
    std::optional<UnitKey> _showing;
    int _appOpensPresented = 0;
    std::map<AdFormat, std::deque<LoadOutcome>> _scriptedLoads;
    std::map<AdFormat, LoadOutcome> _defaultLoads;
    std::map<AdFormat, int> _scriptedDisplayFailures;

    engine::Event<const SdkConfiguration&> _onInitialized;
    FullscreenAdEvents _interstitialEvents;
    RewardedAdEvents _rewardedEvents;
    FullscreenAdEvents _appOpenEvents;
    AdViewEvents _bannerEvents;
    AdViewEvents _mrecEvents;
};

}  // namespace sdk
