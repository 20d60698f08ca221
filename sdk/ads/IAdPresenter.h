#pragma once
// Draws the simulated advertisements of the local mediation service: a full-screen panel for interstitial,
// rewarded and app-open ads (a countdown, then a close button; a rewarded one may be closed early, which
// forfeits the reward), and labelled panels for banners and medium rectangles. The app installs a presenter
// that builds these with engine UI; tests use the headless one.
#include <functional>
#include <string>

#include "sdk/ads/AdTypes.h"

namespace sdk {

struct AdPresentation {
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitId;
    std::string label;            // the text that says plainly that this is a simulated advertisement
    double countdownSeconds = 5;  // until the close button appears
    bool skippable = false;       // may be closed before the countdown ends (rewarded ads)
};

enum class PresentationResult {
    Completed,  // watched to the end of the countdown, then closed
    Skipped,    // closed before the countdown ended
    Clicked,    // the player tapped the advertisement itself, after the countdown, then it closed
};

class IAdPresenter {
public:
    virtual ~IAdPresenter() = default;

    // Covers the screen. `onClosed` must be called exactly once, on the main thread, when the panel goes.
    virtual void Present(const AdPresentation& presentation,
                         std::function<void(PresentationResult)> onClosed) = 0;
    // Banner and medium-rectangle panels; showing one that is visible does nothing.
    virtual void ShowAdView(AdFormat format, const std::string& adUnitId, AdViewPosition position) = 0;
    virtual void HideAdView(AdFormat format, const std::string& adUnitId) = 0;
};

}  // namespace sdk
