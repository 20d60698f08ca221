#pragma once
// The values the ad-mediation service hands to its event handlers.
#include <string>
#include <string_view>

namespace sdk {

enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner, MRec };

// Where a banner or medium rectangle sits on the screen.
enum class AdViewPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

std::string_view NameOf(AdFormat format);
std::string_view NameOf(AdViewPosition position);

// What an ad reports about itself; revenue events carry the paid amount (US dollars).
struct AdInfo {
    std::string adUnitIdentifier;
    AdFormat format = AdFormat::Interstitial;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;  // the game passes none, so this stays empty
    double revenue = 0;
    std::string revenuePrecision;  // "exact" for the local stand-in
};

struct AdError {
    enum class Code {
        NoFill,          // the load found no ad
        NetworkError,    // no network while loading
        AdNotReady,      // shown while not loaded
        AlreadyShowing,  // shown while another full-screen ad covers the screen
        DisplayFailed,   // the ad could not be presented
    };
    Code code = Code::NoFill;
    std::string message;
};

std::string_view NameOf(AdError::Code code);

struct AdReward {
    std::string label = "reward";
    int amount = 1;
};

// Passed to the initialisation handler.
struct SdkConfiguration {
    bool isSuccessfullyInitialized = true;
    std::string countryCode;
};

}  // namespace sdk
