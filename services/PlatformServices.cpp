/*
 * Gives the game one access point to ads and device services. Instance() hands out the object held
 * by the current ServiceRuntime; ad calls go through its ad manager, and reachability is asked of
 * the engine's SDK services anew on each call.
 */
#include "services/PlatformServices.h"

#include <cstdlib>

#include "engine/core/Engine.h"
#include "foundation/DebugLogger.h"
#include "sdk/common/SdkServices.h"
#include "services/MediationAdManager.h"
#include "services/ServiceRuntime.h"

PlatformServices& PlatformServices::Instance() {
    return ServiceRuntime::Current().Platform();
}

// Construction only creates the ad manager; InitAds must follow to start it.
PlatformServices::PlatformServices() : adManager(std::make_unique<MediationAdManager>()) {}

PlatformServices::~PlatformServices() = default;

void PlatformServices::InitAds() {
    adManager->Init();
}

std::string PlatformServices::CountryOfLocale(const std::string& locale) {
    const size_t underscore = locale.find('_');
    if (underscore == std::string::npos) return {};
    const size_t end = locale.find_first_of(".@", underscore + 1);
    // For "pt_BR.UTF-8@euro" the underscore is at 2 and the dot at 5, so 5 - 2 - 1 = 2 characters
    // are taken.
    return locale.substr(underscore + 1, end == std::string::npos ? std::string::npos : end - underscore - 1);
}

std::string PlatformServices::GetCountryCode() const {
    // The variables in the order the C library gives them precedence for messages.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first non-empty variable decides, even without a country: LC_ALL=C gives "" although
        // LANG may be en_US.UTF-8.
        if (value && *value) return CountryOfLocale(value);
    }
    return {};
}

void PlatformServices::PlaySelectionHaptic() {
    ++_hapticsPlayed;
    Orvo::UI::DebugLogger::Instance().Log("PlaySelectionHaptic");
}

sdk::NetworkReachability PlatformServices::InternetReachability() const {
    return engine::Engine::Current().System<sdk::SdkServices>().Reachability().Reachability();
}

void PlatformServices::Login(const std::function<void(bool)>& onResult) {
    if (onResult) onResult(true);
}

void PlatformServices::Share(const std::string& /*text*/, const std::function<void(bool)>& onResult) {
    if (onResult) onResult(true);
}
