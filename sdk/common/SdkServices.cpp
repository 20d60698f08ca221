#include "sdk/common/SdkServices.h"

#include "engine/storage/Application.h"

namespace sdk {

SdkServices::SdkServices(engine::Engine& /*engine*/) {
    Rebuild(SdkSettings::Load(), engine::Application::DataPath());
}

SdkServices::~SdkServices() = default;

void SdkServices::Rebuild(SdkSettings settings, const std::filesystem::path& dataFolder) {
    _settings = std::move(settings);
    _dataFolder = dataFolder;
    // A presenter set earlier belongs to the mediation replaced here, so it has to be set again
    // after a rebuild.
    _mediation = std::make_unique<LocalAdMediation>(_settings.adSimulation);
    _cloudApp = std::make_unique<LocalCloudApp>();
    _analytics = std::make_unique<LocalAnalytics>(_dataFolder);
    _remoteConfig = std::make_unique<LocalRemoteConfig>(_dataFolder);
    _push = std::make_unique<LocalPushMessaging>(_dataFolder);
    _secondaryAnalytics = std::make_unique<LocalSecondaryAnalytics>(
        _dataFolder, _settings.secondaryAnalyticsGameKey, _settings.secondaryAnalyticsSecretKey);
    _attribution = std::make_unique<LocalAttribution>(_dataFolder);
    _social = std::make_unique<LocalSocialLogin>(_settings.socialAppId);
    _crash = std::make_unique<LocalCrashReporter>(_dataFolder);
    _billing = std::make_unique<LocalBilling>(_settings.products, _dataFolder);
    _reachability = std::make_unique<LocalReachability>();
}

}  // namespace sdk
