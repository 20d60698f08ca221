#pragma once
// The mediation service's event handlers, one set per kind of ad. Handlers subscribe with Add and are
// called on the main thread; every handler gets the ad unit identifier first.
#include <string>

#include "engine/events/Event.h"
#include "sdk/ads/AdTypes.h"

namespace sdk {

// Interstitial and app-open ads.
struct FullscreenAdEvents {
    engine::Event<const std::string&, const AdInfo&> OnAdLoadedEvent;
    engine::Event<const std::string&, const AdError&> OnAdLoadFailedEvent;
    engine::Event<const std::string&, const AdInfo&> OnAdDisplayedEvent;
    engine::Event<const std::string&, const AdError&, const AdInfo&> OnAdDisplayFailedEvent;
    engine::Event<const std::string&, const AdInfo&> OnAdClickedEvent;
    engine::Event<const std::string&, const AdInfo&> OnAdHiddenEvent;
    engine::Event<const std::string&, const AdInfo&> OnAdRevenuePaidEvent;
};

// A watched rewarded ad raises displayed, revenue paid, received reward, hidden, in this order; a skipped
// one raises displayed, hidden.
struct RewardedAdEvents : FullscreenAdEvents {
    engine::Event<const std::string&, const AdReward&, const AdInfo&> OnAdReceivedRewardEvent;
};

// Banners and medium rectangles.
struct AdViewEvents {
    engine::Event<const std::string&, const AdInfo&> OnAdLoadedEvent;
    engine::Event<const std::string&, const AdError&> OnAdLoadFailedEvent;
    engine::Event<const std::string&, const AdInfo&> OnAdClickedEvent;
    engine::Event<const std::string&, const AdInfo&> OnAdRevenuePaidEvent;
    engine::Event<const std::string&, const AdInfo&> OnAdExpandedEvent;
    engine::Event<const std::string&, const AdInfo&> OnAdCollapsedEvent;
};

}  // namespace sdk
