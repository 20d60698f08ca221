#pragma once
// How the local mediation service behaves: how long it takes to start and to load, how long each simulated
// advertisement runs before it may be closed, and what each impression pays.
#include <string>

#include "sdk/ads/AdTypes.h"

namespace sdk {

struct AdSimulation {
    double initSeconds = 0.2;
    double loadSeconds = 1.0;

    double interstitialSeconds = 5;
    double rewardedSeconds = 15;
    double appOpenSeconds = 3;

    // US dollars per impression.
    double interstitialRevenue = 0.006;
    double rewardedRevenue = 0.012;
    double appOpenRevenue = 0.004;
    double bannerRevenue = 0.0004;
    double mrecRevenue = 0.001;

    std::string networkName = "LocalAds";
    std::string countryCode = "US";

    double RevenueOf(AdFormat format) const;
    double SecondsOf(AdFormat format) const;
};

}  // namespace sdk
