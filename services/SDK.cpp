/*
 * Starts the outside services from one scene object and passes their answers on to the player
 * record, the ad manager and the log. Awake launches them and returns, and the results arrive
 * later through callbacks; the cloud suite waits for its dependency check. Lambdas that use the
 * object hold a Handle and test it first, while the member-function listeners are taken off in
 * OnDestroy. _startedServices marks the instance that did the starting, and the other lifecycle
 * methods do nothing without it.
 */
#include "services/SDK.h"

#include <chrono>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "foundation/DebugLogger.h"
#include "foundation/PersistentObject.h"
#include "sdk/common/SdkServices.h"
#include "services/AnalyticsEvents.h"
#include "services/AttributionEventTable.h"
#include "services/IAPManager.h"
#include "services/PlatformServices.h"
#include "services/PlayManStore.h"
#include "services/ProductIds.h"
#include "services/ServiceRuntime.h"

namespace Orvo {

namespace {

sdk::SdkServices& Services() {
    return engine::Engine::Current().System<sdk::SdkServices>();
}

}  // namespace

bool SDK::IsSDK() {
    return ServiceRuntime::Current().sdkStarted;
}

SDK::SDK() : comeBackTime(engine::FormatDateTime(ServiceRuntime::Current().Now())) {}

void SDK::Log(const std::string& text) const {
    UI::DebugLogger::Instance().Log(TAG + text);
}

void SDK::Awake() {
    // The flag lives in ServiceRuntime and not in the object, so a later facade sees it. That one
    // leaves with _startedServices still false, so its Start and OnDestroy return at once and do
    // not touch the first one's services.
    if (IsSDK()) {
        scene().Destroy(&gameObject());
        return;
    }
    ServiceRuntime::Current().sdkStarted = true;
    _startedServices = true;
    PersistentObject::Mark(gameObject());

    AttributionEventTable::Instance().Hello();
    PlayManStore::Instance();
    PlayManStore::Init();
    PlatformServices::Instance().InitAds();
    // The listener is added before Init, so a report made while Init is still running reaches
    // OnIapCallback too.
    IAPManager::Instance().AddInitListener(this, &SDK::OnIapCallback);
    IAPManager::Instance().Init();

    sdk::SdkServices& services = Services();
    // The answers may come after this object is destroyed. The handle then tests false and the
    // callback does nothing, where a captured this would dangle.
    const engine::Handle<SDK> self(this);
    services.CloudApp().CheckAndFixDependenciesAsync([self](sdk::DependencyStatus status) {
        if (self) self->OnDependencyCheck(status);
    });
    services.SocialLogin().Init(
        [self] {
            if (self) self->OnSocialInit();
        },
        [self](bool isGameShown) {
            if (self) self->OnSocialOverlay(isGameShown);
        });
}

void SDK::Start() {
    if (!_startedServices) return;
    sdk::ISecondaryAnalytics& analytics = Services().SecondaryAnalytics();
    if (!_askTrackingConsent) {
        analytics.Initialize();
        return;
    }
    // Whatever the player answers, the service starts.
    const engine::Handle<SDK> self(this);
    analytics.RequestTrackingAuthorization([self](sdk::TrackingAuthorization answer) {
        if (!self) return;
        self->Log(fmt::format("tracking authorization {}", sdk::NameOf(answer)));
        Services().SecondaryAnalytics().Initialize();
    });
}

void SDK::OnDestroy() {
    if (!_startedServices) return;
    // The store and the push events hold a pointer to this object, so a listener left behind would
    // be called on a destroyed one. The push removals run even when the dependency check failed
    // and nothing was added, so Remove has to accept that.
    IAPManager::Instance().RemoveInitListener(this, &SDK::OnIapCallback);
    sdk::IPushMessaging& push = Services().Push();
    push.MessageReceived().Remove(this, &SDK::OnMessageReceived);
    push.TokenReceived().Remove(this, &SDK::OnTokenReceived);
}

// --- the cloud suite ---------------------------------------------------------------------------------

void SDK::OnDependencyCheck(sdk::DependencyStatus status) {
    if (status != sdk::DependencyStatus::Available) {
        Log(fmt::format("Could not resolve all dependencies: {}", sdk::NameOf(status)));
        return;
    }
    // Order matters: the remote defaults are requested before the fetch, and analytics is marked
    // ready only after collection, user id and session length have been set. The fetch does not
    // wait for the defaults to finish.
    InitializeCloudServices();
    FetchRemoteConfig();
    AnalyticsEvents::SetAnalyticsReady(true);
}

void SDK::InitializeCloudServices() {
    sdk::SdkServices& services = Services();
    sdk::IAnalytics& analytics = services.Analytics();
    analytics.SetAnalyticsCollectionEnabled(true);
    analytics.SetUserProperty(sdk::IAnalytics::kUserPropertySignUpMethod, "Google");
    // Needs the player record, which is why Awake initialises PlayManStore before it starts the
    // dependency check that leads here.
    analytics.SetUserId(PlayManStore::Instance().Bean()->uuid);
    analytics.SetSessionTimeoutDuration(std::chrono::minutes(30));

    const engine::Handle<SDK> self(this);
    // The int64_t braces make each default a whole number, the kind ReadInteger accepts. The three
    // JSON keys that DisplayData reads get no default here.
    services.RemoteConfig().SetDefaultsAsync({{"ads_gap", int64_t{60}},
                                              {"ads_gap_reward", int64_t{60}},
                                              {"ads_time", int64_t{1}},
                                              {"ads_random", int64_t{50}},
                                              {"ads_fix_time_second", int64_t{60}},
                                              {"ads_level_pass", int64_t{5}},
                                              {"xxxs_fixTmpTime", int64_t{60}},
                                              {"xxxs_minRdm", int64_t{10}}},
                                             [self](const sdk::TaskResult& result) {
                                                 if (self) self->OnDefaultsSet(result);
                                             });

    sdk::IPushMessaging& push = services.Push();
    // This callback and the permission one capture nothing and call a static method, so they need
    // no handle.
    push.GetTokenAsync(
        [](const sdk::TaskResult& result, const std::string&) { LogTaskCompletion(result, "GetToken"); });
    push.MessageReceived().Add(this, &SDK::OnMessageReceived);
    push.TokenReceived().Add(this, &SDK::OnTokenReceived);
    push.RequestPermissionAsync(
        [](const sdk::TaskResult& result) { LogTaskCompletion(result, "RequestPermission"); });
}

void SDK::OnDefaultsSet(const sdk::TaskResult& /*result*/) {
    Log("RemoteConfig configured and ready!");
}

void SDK::OnMessageReceived(const sdk::PushMessage& message) {
    Log("Received a new message from: " + message.from);
    Log(fmt::format("title: {} body: {} channel: {}", message.notification.title, message.notification.body,
                    message.notification.channelId));
    if (!message.link.empty()) Log("link: " + message.link);
    for (const auto& [key, value] : message.data) Log(fmt::format("{}: {}", key, value));
}

// Only the arrival is logged; the token itself stays out of the log.
void SDK::OnTokenReceived(const std::string& /*token*/) {
    Log("Received Registration Token");
}

// Success and cancellation log nothing. A fault logs one line per entry in errors, so a fault with
// an empty list is silent too.
void SDK::LogTaskCompletion(const sdk::TaskResult& result, const char* operation) {
    if (result.IsCanceled()) return;
    if (result.IsFaulted()) {
        for (const std::string& error : result.errors) {
            UI::DebugLogger::Instance().Log(fmt::format("{}{} Error.{}: ", TAG, operation, error));
        }
    }
}

// --- store, social login, pause ----------------------------------------------------------------------

void SDK::OnIapCallback(bool ok) {
    Log(fmt::format("IAPCallBack:{}", ok));
    IAPManager& store = IAPManager::Instance();
    // The ok argument is only logged; this check decides. Without it, a store that is not ready
    // could answer that nothing is owned, and the else branch would clear the ad removal of a
    // player who paid for it.
    if (!store.IsInitialized()) return;
    PlayManStore& record = PlayManStore::Instance();
    if (store.IsBought(ProductIds::RemoveAds) || store.IsBought(ProductIds::ToolsPack03)) {
        record.SetRemoveAd(true);
        PlatformServices::Instance().adManager->HideBanner("RemoveAd", "RemoveAd");
    } else {
        record.SetRemoveAd(false);
    }
}

void SDK::OnSocialInit() {
    sdk::ISocialLogin& social = Services().SocialLogin();
    if (!social.IsInitialized()) return;
    social.ActivateApp();
    Log(fmt::format("social login: logged in {}, initialised {}", social.IsLoggedIn(),
                    social.IsInitialized()));
}

void SDK::OnSocialOverlay(bool isGameShown) {
    Log(fmt::format("social overlay, game shown: {}", isGameShown));
    // Closing the overlay writes 1 and not the scale from before, so a different time scale set
    // elsewhere does not survive it.
    engine::Time::SetTimeScale(isGameShown ? 1.f : 0.f);
}

void SDK::OnApplicationPause(bool paused) {
    if (!_startedServices) return;
    sdk::IAttribution& attribution = Services().Attribution();
    const auto now = ServiceRuntime::Current().Now();
    if (paused) {
        attribution.OnPause();
        // Keeps the earliest moment at which a return counts, not the moment of the pause. A pause
        // at 12:00:00 stores 12:00:45, so a resume at 12:00:44 shows nothing and one at 12:00:45
        // asks for the ad.
        comeBackTime = engine::FormatDateTime(now + std::chrono::seconds(ComeBackSeconds));
        return;
    }
    attribution.OnResume();
    const auto due = engine::ParseDateTime(comeBackTime);
    if (due && *due <= now) PlatformServices::Instance().adManager->ShowAppOpen("GamePlay", "ComeBack");
}

}  // namespace Orvo
