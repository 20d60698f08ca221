/*
 * Runs five ad formats on the mediation SDK: interstitial, rewarded, banner, medium rectangle and
 * app-open. Init hands over the keys and starts the SDK; its answer, OnSdkInitialized, registers
 * the handlers and starts the first loads. Load handlers reset a retry counter or schedule another
 * load, and the full-screen show methods only present an ad that is already loaded. A caller's
 * callbacks are answered at once or parked in members while an ad is up, and the placement set by
 * a show labels the events that follow. AdsOff gates the shows of every format but rewarded, which
 * has its own check.
 */
#include "services/MediationAdManager.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "foundation/DebugLogger.h"
#include "foundation/PointOutView.h"
#include "foundation/WaitToDoSomething.h"
#include "sdk/common/SdkServices.h"
#include "services/AnalyticsEvents.h"
#include "services/PlayManStore.h"

namespace {

const Orvo::UI::DebugLogger& Diagnostics() {
    return Orvo::UI::DebugLogger::Instance();
}

// Callers may leave a callback out; calling an empty std::function would throw.
void Invoke(const AdManagerBase::Callback& callback) {
    if (callback) callback();
}

sdk::SdkServices& Services() {
    return engine::Engine::Current().System<sdk::SdkServices>();
}

}  // namespace

// The unit ids are copied once, so the engine and its SdkServices system must exist before this
// object is made, and later changes to the settings are not picked up.
MediationAdManager::MediationAdManager() {
    const sdk::MediationSettings& settings = Services().Settings().mediation;
    bannerUnitId = settings.bannerUnitId;
    interstitialUnitId = settings.interstitialUnitId;
    rewardedUnitId = settings.rewardedUnitId;
    appOpenUnitId = settings.appOpenUnitId;
    mrecUnitId = settings.mrecUnitId;
}

MediationAdManager::~MediationAdManager() = default;

sdk::IAdMediation& MediationAdManager::Mediation() {
    return Services().Mediation();
}

// Doubles with each step up to a ceiling: 1 gives 2, 3 gives 8, and 6 or more gives 64. The clamp
// also keeps the shift valid, since a negative or very large shift count is undefined.
float MediationAdManager::RetryDelay(int n) {
    return static_cast<float>(1 << std::clamp(n, 0, 6));
}

bool MediationAdManager::IsExempt(const std::string& position) {
    return std::find(ExemptPositions.begin(), ExemptPositions.end(), position) != ExemptPositions.end();
}

// True for new players as well as for those whose ads are removed. ShowRewarded does not use it,
// so a new player can still watch a rewarded ad.
bool MediationAdManager::AdsOff() const {
    PlayManStore& record = PlayManStore::Instance();
    return record.IsAdRemoved() || record.IsNewPlayer();
}

// Runs each stored release once and empties the list, so a second call does nothing.
void MediationAdManager::ReleaseServiceHandlers() {
    for (const auto& release : _releases) release();
    _releases.clear();
}

// --- start-up ----------------------------------------------------------------------------------------

void MediationAdManager::Init() {
    // A second pass would register the handlers again, and each SDK event would then be handled
    // and reported twice.
    if (_initStarted) {
        Diagnostics().LogWarning("MediationAdManager.Init called again; the mediation is already starting");
        return;
    }
    _initStarted = true;
    sdk::SdkServices& services = Services();
    sdk::IAdMediation& mediation = services.Mediation();
    const std::string uuid = PlayManStore::Instance().GetUuid();

    // Registered before InitializeSdk, so the answer cannot arrive with nobody listening. The SDK
    // key and user id are likewise set before the start.
    Listen(mediation.OnSdkInitializedEvent(), [this](const sdk::SdkConfiguration&) { OnSdkInitialized(); });
    mediation.SetSdkKey(services.Settings().mediation.sdkKey);
    mediation.SetUserId(uuid);
    services.Attribution().AddSessionCallbackParameter("Velkar_USER_ID", uuid);
    mediation.InitializeSdk();
    services.SecondaryAnalytics().SetCustomUserId(uuid);
}

void MediationAdManager::OnSdkInitialized() {
    sdk::SdkServices& services = Services();
    sdk::AttributionConfig config;
    config.appToken = services.Settings().attributionAppToken;
    config.environment = sdk::AttributionEnvironment::Production;
    config.logLevel = sdk::AttributionLogLevel::Suppress;
    config.onAttributionChanged = [this](const sdk::AttributionInfo& info) { OnAttributionChanged(info); };
    services.Attribution().Start(config);

    // The first day of play grants every start a grace period before the first interstitial.
    if (PlayManStore::Instance().GetLoginDay() == 1) SetCooldown(interstitialGap);

    // Rewarded and interstitial ads are prepared for everyone. The other three are set up only if
    // ads are not off at this moment; their show methods test the flags that these set-ups raise.
    SetUpRewarded();
    SetUpInterstitial();
    if (!AdsOff()) {
        SetUpMREC();
        SetUpBanner();
        SetUpAppOpen();
    }
}

void MediationAdManager::SetUpRewarded() {
    sdk::RewardedAdEvents& events = Mediation().RewardedEvents();
    Listen(events.OnAdLoadedEvent, [this](const std::string&, const sdk::AdInfo&) {
        // A successful load ends the run of failures, so the next failure counts from 1 again.
        rewardedRetries = 0;
        AnalyticsEvents::Send("VL_Rewarded_Load_Success");
        // Load events carry the ad unit, because no placement is known yet; the show and click
        // events below carry the placement of the latest ShowRewarded.
        AdEvent(sdk::AdAction::Loaded, sdk::AdEventType::RewardedVideo, rewardedUnitId);
    });
    Listen(events.OnAdLoadFailedEvent, [this](const std::string&, const sdk::AdError&) {
        AnalyticsEvents::Send("VL_Rewarded_Load_Error");
        // Raised before it is passed on, so the first failure in a row hands over 1, the second 2.
        RetryLater(++rewardedRetries, [this] { LoadRewarded(); });
    });
    Listen(events.OnAdDisplayedEvent, [this](const std::string&, const sdk::AdInfo&) {
        AnalyticsEvents::Send("VL_Rewarded_Show_Success");
        AdEvent(sdk::AdAction::Show, sdk::AdEventType::RewardedVideo, rewardedPlacement);
    });
    Listen(events.OnAdClickedEvent, [this](const std::string&, const sdk::AdInfo&) {
        AnalyticsEvents::Send("VL_Rewarded_Clicked");
        AdEvent(sdk::AdAction::Clicked, sdk::AdEventType::RewardedVideo, rewardedPlacement);
    });
    // Rewarded is the one format reported with 2; the interstitial, banner, rectangle and app-open
    // handlers pass 1.
    Listen(events.OnAdRevenuePaidEvent,
           [this](const std::string&, const sdk::AdInfo& info) { ReportAdRevenue(2, info); });
    Listen(events.OnAdHiddenEvent, [this](const std::string&, const sdk::AdInfo&) { OnRewardedHidden(); });
    Listen(events.OnAdDisplayFailedEvent, [this](const std::string&, const sdk::AdError&,
                                                 const sdk::AdInfo&) { OnRewardedDisplayFailed(); });
    // Only notes that the reward was earned; no caller's callback runs here. LoadRewarded clears
    // the note for the next ad.
    Listen(events.OnAdReceivedRewardEvent,
           [this](const std::string&, const sdk::AdReward&, const sdk::AdInfo&) { rewardEarned = true; });
    // The first load comes after all handlers are in place, so even an immediate answer is counted
    // or retried.
    LoadRewarded();
}

// Mirrors SetUpRewarded with its own retry counter and placement, but without a reward event: an
// interstitial has a single completion callback, whatever the player does.
void MediationAdManager::SetUpInterstitial() {
    sdk::FullscreenAdEvents& events = Mediation().InterstitialEvents();
    Listen(events.OnAdLoadedEvent, [this](const std::string&, const sdk::AdInfo&) {
        interstitialRetries = 0;
        AnalyticsEvents::Send("VL_Interstitial_Load_Success");
        AdEvent(sdk::AdAction::Loaded, sdk::AdEventType::Interstitial, interstitialUnitId);
    });
    Listen(events.OnAdLoadFailedEvent, [this](const std::string&, const sdk::AdError&) {
        AnalyticsEvents::Send("VL_Interstitial_Load_Error");
        RetryLater(++interstitialRetries, [this] { LoadInterstitial(); });
    });
    Listen(events.OnAdDisplayedEvent, [this](const std::string&, const sdk::AdInfo&) {
        AnalyticsEvents::Send("VL_Interstitial_Show_Success");
        AdEvent(sdk::AdAction::Show, sdk::AdEventType::Interstitial, interstitialPlacement);
    });
    Listen(events.OnAdClickedEvent, [this](const std::string&, const sdk::AdInfo&) {
        AnalyticsEvents::Send("VL_Interstitial_Clicked");
        AdEvent(sdk::AdAction::Clicked, sdk::AdEventType::Interstitial, interstitialPlacement);
    });
    Listen(events.OnAdHiddenEvent,
           [this](const std::string&, const sdk::AdInfo&) { OnInterstitialHidden(); });
    Listen(events.OnAdDisplayFailedEvent, [this](const std::string&, const sdk::AdError&,
                                                 const sdk::AdInfo&) { OnInterstitialDisplayFailed(); });
    Listen(events.OnAdRevenuePaidEvent,
           [this](const std::string&, const sdk::AdInfo& info) { ReportAdRevenue(1, info); });
    LoadInterstitial();
}

void MediationAdManager::SetUpBanner() {
    sdk::IAdMediation& mediation = Mediation();
    mediation.CreateBanner(bannerUnitId, sdk::AdViewPosition::BottomCenter);
    mediation.SetBannerExtraParameter(bannerUnitId, "adaptive_banner", "false");
    // Zero alpha makes the area behind the banner transparent instead of a solid strip.
    mediation.SetBannerBackgroundColor(bannerUnitId, engine::Color(0, 0, 0, 0));
    Listen(mediation.BannerEvents().OnAdRevenuePaidEvent,
           [this](const std::string&, const sdk::AdInfo& info) { ReportAdRevenue(1, info); });
    // From here on ShowBanner and HideBanner reach the SDK; before this they return early, so
    // neither touches a banner that does not exist.
    _bannerCreated = true;
}

void MediationAdManager::SetUpMREC() {
    sdk::IAdMediation& mediation = Mediation();
    mediation.CreateMRec(mrecUnitId, sdk::AdViewPosition::BottomCenter);
    sdk::AdViewEvents& events = mediation.MRecEvents();
    Listen(events.OnAdLoadedEvent, [this](const std::string&, const sdk::AdInfo&) { mrecRetries = 0; });
    Listen(events.OnAdLoadFailedEvent, [this](const std::string&, const sdk::AdError&) {
        // The retry goes through ReloadMREC, so automatic refresh is stopped before the new
        // request is made.
        RetryLater(++mrecRetries, [this] { ReloadMREC(); });
    });
    Listen(events.OnAdRevenuePaidEvent,
           [this](const std::string&, const sdk::AdInfo& info) { ReportAdRevenue(1, info); });
    Listen(events.OnAdClickedEvent,
           [](const std::string&, const sdk::AdInfo&) { Diagnostics().Log("MREC clicked"); });
    Listen(events.OnAdExpandedEvent,
           [](const std::string&, const sdk::AdInfo&) { Diagnostics().Log("MREC expanded"); });
    Listen(events.OnAdCollapsedEvent,
           [](const std::string&, const sdk::AdInfo&) { Diagnostics().Log("MREC collapsed"); });
    _mrecCreated = true;
    ReloadMREC();
}

// Stops automatic refresh so that the explicit load does not compete with a scheduled one. Refresh
// then stays off until ShowMREC starts it again.
void MediationAdManager::ReloadMREC() {
    Mediation().StopMRecAutoRefresh(mrecUnitId);
    Mediation().LoadMRec(mrecUnitId);
}

void MediationAdManager::SetUpAppOpen() {
    sdk::FullscreenAdEvents& events = Mediation().AppOpenEvents();
    Listen(events.OnAdLoadedEvent, [this](const std::string&, const sdk::AdInfo&) { appOpenRetries = 0; });
    Listen(events.OnAdLoadFailedEvent, [this](const std::string&, const sdk::AdError&) {
        RetryLater(++appOpenRetries, [this] { Mediation().LoadAppOpenAd(appOpenUnitId); });
    });
    // A full-screen ad is used up by one showing, so the next is requested as soon as this one
    // closes.
    Listen(events.OnAdHiddenEvent,
           [this](const std::string&, const sdk::AdInfo&) { Mediation().LoadAppOpenAd(appOpenUnitId); });
    Listen(events.OnAdRevenuePaidEvent,
           [this](const std::string&, const sdk::AdInfo& info) { ReportAdRevenue(1, info); });
    _appOpenSetUp = true;
    Mediation().LoadAppOpenAd(appOpenUnitId);
    // An app-open ad that loads within 2 s shows at start-up.
    Orvo::UI::WaitToDoSomething::Instance().WaitForTimeToDo(2.f, [this] { ShowAppOpen("", ""); });
}

void MediationAdManager::LoadInterstitial() {
    // Nothing is pending here on any ordinary path; should a caller still wait, it is answered, not dropped.
    Invoke(std::exchange(onInterstitialDone, nullptr));
    Mediation().LoadInterstitial(interstitialUnitId);
    AnalyticsEvents::Send("VL_Interstitial_Loading");
    AdEvent(sdk::AdAction::Request, sdk::AdEventType::Interstitial, interstitialUnitId);
}

void MediationAdManager::LoadRewarded() {
    // Starts a clean round, so an earlier show's reward or callbacks cannot leak into the next ad.
    // The callbacks are dropped without being run, unlike in LoadInterstitial, so a caller still
    // waiting must be answered before this is called.
    rewardEarned = false;
    onRewarded = nullptr;
    onRewardFailed = nullptr;
    onRewardSkipped = nullptr;
    Mediation().LoadRewardedAd(rewardedUnitId);
    AdEvent(sdk::AdAction::Request, sdk::AdEventType::RewardedVideo, rewardedUnitId);
    AnalyticsEvents::Send("VL_Rewarded_Loading");
}

// --- requests ----------------------------------------------------------------------------------------

bool MediationAdManager::IsRewardedReady() {
    return Mediation().IsRewardedAdReady(rewardedUnitId);
}

void MediationAdManager::ShowAppOpen(const std::string& /*scene*/, const std::string& /*position*/) {
    // Ads are checked again here because the start-up call comes 2 s after the set-up, and they
    // may have been removed in between.
    if (AdsOff() || !_appOpenSetUp) return;
    if (Mediation().IsAppOpenAdReady(appOpenUnitId)) Mediation().ShowAppOpenAd(appOpenUnitId);
}

void MediationAdManager::ShowBanner(const std::string& /*scene*/, const std::string& /*position*/) {
    if (AdsOff() || !_bannerCreated) return;
    Mediation().ShowBanner(bannerUnitId);
    Mediation().StartBannerAutoRefresh(bannerUnitId);
}

void MediationAdManager::HideBanner(const std::string& /*scene*/, const std::string& /*position*/) {
    // AdsOff is deliberately not tested: a banner already on screen when ads are turned off must
    // still be removable.
    if (!_bannerCreated) return;
    Mediation().StopBannerAutoRefresh(bannerUnitId);
    Mediation().HideBanner(bannerUnitId);
}

void MediationAdManager::ShowMREC(const std::string& /*scene*/, const std::string& /*position*/) {
    if (AdsOff() || !_mrecCreated) return;
    Mediation().ShowMRec(mrecUnitId);
    Mediation().StartMRecAutoRefresh(mrecUnitId);
}

void MediationAdManager::HideMREC(const std::string& /*scene*/, const std::string& /*position*/) {
    if (!_mrecCreated) return;
    Mediation().StopMRecAutoRefresh(mrecUnitId);
    Mediation().HideMRec(mrecUnitId);
    // Fetches a new rectangle while the old one is out of sight, so the next ShowMREC does not
    // have to begin with a request.
    ReloadMREC();
}

// Callers can put their next step in onDone: when no ad is shown it runs before this returns, and
// when one is shown it is kept in onInterstitialDone for later.
void MediationAdManager::ShowInterstitial(const std::string& scene, const std::string& position,
                                          Callback onDone) {
    Diagnostics().Log(fmt::format("ShowInterstitial {} {}", scene, position));
    // Comes before the placement and the WillShow event, so players without ads leave no trace in
    // the interstitial counts.
    if (AdsOff()) {
        Invoke(onDone);
        return;
    }
    // Joined with an underscore: scene GamePlay and position NextLevel give GamePlay_NextLevel,
    // which the show and click handlers report.
    interstitialPlacement = scene + "_" + position;
    AnalyticsEvents::SendAdEvent("VL_Interstitial_WillShow", scene, position);
    // Exempt positions ignore the cooldown; the rest continue without an ad until it is over.
    if (!IsExempt(position) && !IsCooldownOver()) {
        Invoke(onDone);
        AnalyticsEvents::SendAdEvent("VL_Interstitial_CD", scene, position);
        return;
    }
    if (Mediation().IsInterstitialReady(interstitialUnitId)) {
        // A callback still waiting from an earlier show is answered rather than overwritten. The
        // exchange empties the member before the call, so the old callback cannot run twice.
        Invoke(std::exchange(onInterstitialDone, nullptr));
        // Stored before the SDK call, because the SDK's events may arrive as soon as the ad is
        // requested to show.
        onInterstitialDone = std::move(onDone);
        Mediation().ShowInterstitial(interstitialUnitId);
        return;
    }
    AnalyticsEvents::SendAdEvent("VL_Interstitial_NoAd", scene, position);
    Invoke(onDone);
}

void MediationAdManager::ShowAdTip(const std::string& scene, const std::string& position, Callback onDone) {
    Diagnostics().Log(fmt::format("ShowAdTip {} {}", scene, position));
    ShowInterstitial(scene, position, std::move(onDone));
}

// Despite the name it follows the same ads-off, cooldown and readiness rules as ShowInterstitial;
// the flag has no effect.
void MediationAdManager::ShowAdAnyWay(const std::string& scene, const std::string& position, bool /*flag*/,
                                      Callback onDone) {
    Diagnostics().Log(fmt::format("ShowAdAnyWay {} {}", scene, position));
    ShowInterstitial(scene, position, std::move(onDone));
}

void MediationAdManager::ShowRewarded(const std::string& scene, const std::string& position,
                                      Callback onRewardedCb, Callback onFailed, Callback onSkipped) {
    Diagnostics().Log(fmt::format("ShowRewarded {} {}", scene, position));
    // Players who removed ads get the reward at once, without watching; onFailed and onSkipped are
    // not called.
    if (PlayManStore::Instance().IsAdRemoved()) {
        AnalyticsEvents::SendAdEvent("VL_Rewarded_Remove", scene, position);
        Invoke(onRewardedCb);
        return;
    }
    AnalyticsEvents::SendAdEvent("VL_Rewarded_WillShow", scene, position);
    rewardedPlacement = scene + "_" + position;
    if (IsRewardedReady()) {
        // All three outcomes are parked before the ad starts, replacing those of the previous
        // show, so whichever event ends the ad finds its callback.
        onRewarded = std::move(onRewardedCb);
        onRewardFailed = std::move(onFailed);
        onRewardSkipped = std::move(onSkipped);
        Orvo::UI::PointOutView::CloseLoadUI();
        Mediation().ShowRewardedAd(rewardedUnitId);
        return;
    }
    // No ad is loaded, so onFailed runs straight away and nothing is stored; the request is not
    // queued for a later load.
    Invoke(onFailed);
    AnalyticsEvents::SendAdEvent("VL_Rewarded_NoAd", scene, position);
}
