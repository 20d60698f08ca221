#pragma once
// The object through which the game reaches the ad manager and a few device services: the locale's country,
// a haptic tick, the network's reachability, and the social-login and share operations, which in this game
// answer success at once. One instance per run, made on first use (see ServiceRuntime).
//
//     PlatformServices::Instance().adManager->ShowRewarded("game_fail", "UIGameFailMenu", ...);
#include <functional>
#include <memory>
#include <string>

#include "sdk/network/IReachability.h"
#include "services/AdManagerBase.h"

class PlatformServices {
public:
    static PlatformServices& Instance();

    PlatformServices();
    ~PlatformServices();
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

    // A MediationAdManager; lives as long as the run.
    std::unique_ptr<AdManagerBase> adManager;

    // Starts the ad mediation (the service facade calls it once at start-up).
    void InitAds();

    // The region of the device's locale as the system reports it ("US" for en_US.UTF-8); empty when the
    // locale names none.
    std::string GetCountryCode() const;
    // The light selection tick of the haptics; this device has none, so it is only counted.
    void PlaySelectionHaptic();
    int SelectionHapticsPlayed() const { return _hapticsPlayed; }

    sdk::NetworkReachability InternetReachability() const;

    // Both answer true before they return; nothing is contacted or shared.
    void Login(const std::function<void(bool)>& onResult);
    void Share(const std::string& text, const std::function<void(bool)>& onResult);

    // The country part of a POSIX locale name: "pt_BR.UTF-8@euro" gives "BR", "C" gives "".
    static std::string CountryOfLocale(const std::string& locale);

private:
    int _hapticsPlayed = 0;
};
