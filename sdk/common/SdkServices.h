#pragma once
// The outside services of one engine: a per-engine system holding the local stand-ins, created on first use
// from the settings asset and the application data folder:
//
//   sdk::SdkServices& services = engine::Engine::Current().System<sdk::SdkServices>();
//   services.Mediation().LoadRewardedAd(services.Settings().mediation.rewardedUnitId);
//
// Game code uses the interfaces; tests and the app reach the concrete stand-ins (Local...) to script them
// or to install the presenter and the purchase confirmer. Everything goes when the engine goes.
#include <filesystem>
#include <memory>

#include "sdk/ads/IAdPresenter.h"
#include "sdk/ads/LocalAdMediation.h"
#include "sdk/analytics/LocalAnalytics.h"
#include "sdk/analytics/LocalCloudApp.h"
#include "sdk/analytics/LocalSecondaryAnalytics.h"
#include "sdk/attribution/LocalAttribution.h"
#include "sdk/billing/IPurchaseConfirmer.h"
#include "sdk/billing/LocalBilling.h"
#include "sdk/common/SdkSettings.h"
#include "sdk/crash/LocalCrashReporter.h"
#include "sdk/network/LocalReachability.h"
#include "sdk/push/LocalPushMessaging.h"
#include "sdk/remoteconfig/LocalRemoteConfig.h"
#include "sdk/social/LocalSocialLogin.h"

#include "engine/core/EngineSystem.h"

namespace engine {
class Engine;
}

namespace sdk {

class SdkServices final : public engine::IEngineSystem {
public:
    // Reads SdkSettings::Load() and builds the stand-ins over engine::Application::DataPath().
    explicit SdkServices(engine::Engine& engine);
    ~SdkServices() override;

    // Builds fresh stand-ins (tests: other settings or folder). Call before anything has subscribed to or
    // called the current ones: they are destroyed, and their pending answers with them.
    void Rebuild(SdkSettings settings, const std::filesystem::path& dataFolder);

    const SdkSettings& Settings() const { return _settings; }
    const std::filesystem::path& DataFolder() const { return _dataFolder; }

    IAdMediation& Mediation() { return *_mediation; }
    ICloudApp& CloudApp() { return *_cloudApp; }
    IAnalytics& Analytics() { return *_analytics; }
    IRemoteConfig& RemoteConfig() { return *_remoteConfig; }
    IPushMessaging& Push() { return *_push; }
    ISecondaryAnalytics& SecondaryAnalytics() { return *_secondaryAnalytics; }
    IAttribution& Attribution() { return *_attribution; }
    ISocialLogin& SocialLogin() { return *_social; }
    ICrashReporter& CrashReporter() { return *_crash; }
    IBilling& Billing() { return *_billing; }
    IReachability& Reachability() { return *_reachability; }

    LocalAdMediation& LocalMediation() { return *_mediation; }
    LocalCloudApp& LocalCloud() { return *_cloudApp; }
    LocalAnalytics& LocalAnalyticsService() { return *_analytics; }
    LocalRemoteConfig& LocalRemote() { return *_remoteConfig; }
    LocalPushMessaging& LocalPush() { return *_push; }
    LocalSecondaryAnalytics& LocalSecondary() { return *_secondaryAnalytics; }
    LocalAttribution& LocalAttributionService() { return *_attribution; }
    LocalSocialLogin& LocalSocial() { return *_social; }
    LocalCrashReporter& LocalCrash() { return *_crash; }
    LocalBilling& LocalStore() { return *_billing; }
    LocalReachability& LocalNetwork() { return *_reachability; }

    // Null goes back to the headless ones.
    void SetAdPresenter(std::shared_ptr<IAdPresenter> presenter) {
        _mediation->SetPresenter(std::move(presenter));
    }
    void SetPurchaseConfirmer(std::shared_ptr<IPurchaseConfirmer> confirmer) {
        _billing->SetConfirmer(std::move(confirmer));
    }

    void Tick(engine::FramePhase, const engine::TimeState&) override {}

private:
    SdkSettings _settings;
    std::filesystem::path _dataFolder;
    std::unique_ptr<LocalAdMediation> _mediation;
    std::unique_ptr<LocalCloudApp> _cloudApp;
    std::unique_ptr<LocalAnalytics> _analytics;
    std::unique_ptr<LocalRemoteConfig> _remoteConfig;
    std::unique_ptr<LocalPushMessaging> _push;
    std::unique_ptr<LocalSecondaryAnalytics> _secondaryAnalytics;
    std::unique_ptr<LocalAttribution> _attribution;
    std::unique_ptr<LocalSocialLogin> _social;
    std::unique_ptr<LocalCrashReporter> _crash;
    std::unique_ptr<LocalBilling> _billing;
    std::unique_ptr<LocalReachability> _reachability;
};

}  // namespace sdk
