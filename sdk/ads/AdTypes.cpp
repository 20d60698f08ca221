/*
 * Turns ad formats, view positions and error codes into fixed text. The views point at string
 * literals, so they stay valid for the whole run and need no owner. A value outside the
 * enumerators gives empty text.
 */
#include "sdk/ads/AdTypes.h"

namespace sdk {

// The local mediation appends this to "local_" for the network placement, so Interstitial gives
// "local_INTER"; changing a name changes that text too.
std::string_view NameOf(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "INTER";
        case AdFormat::Rewarded:
            return "REWARDED";
        case AdFormat::AppOpen:
            return "APPOPEN";
        case AdFormat::Banner:
            return "BANNER";
        case AdFormat::MRec:
            return "MREC";
    }
    return "";
}

// Written into the call record when a banner or medium rectangle is created, for example
// "bottom_center".
std::string_view NameOf(AdViewPosition position) {
    switch (position) {
        case AdViewPosition::TopLeft:
            return "top_left";
        case AdViewPosition::TopCenter:
            return "top_center";
        case AdViewPosition::TopRight:
            return "top_right";
        case AdViewPosition::Centered:
            return "centered";
        case AdViewPosition::CenterLeft:
            return "center_left";
        case AdViewPosition::CenterRight:
            return "center_right";
        case AdViewPosition::BottomLeft:
            return "bottom_left";
        case AdViewPosition::BottomCenter:
            return "bottom_center";
        case AdViewPosition::BottomRight:
            return "bottom_right";
    }
    return "";
}

// The spelling matches the enumerator exactly, unlike the two functions above.
std::string_view NameOf(AdError::Code code) {
    switch (code) {
        case AdError::Code::NoFill:
            return "NoFill";
        case AdError::Code::NetworkError:
            return "NetworkError";
        case AdError::Code::AdNotReady:
            return "AdNotReady";
        case AdError::Code::AlreadyShowing:
            return "AlreadyShowing";
        case AdError::Code::DisplayFailed:
            return "DisplayFailed";
    }
    return "";
}

}  // namespace sdk
