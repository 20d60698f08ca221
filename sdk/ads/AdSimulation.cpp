/*
 * Looks up what an impression pays and how long an ad runs, by ad format, from the editable fields
 * of the simulation.
 */
#include "sdk/ads/AdSimulation.h"

namespace sdk {

double AdSimulation::RevenueOf(AdFormat format) const {
    switch (format) {
        case AdFormat::Interstitial:
            return interstitialRevenue;
        case AdFormat::Rewarded:
            return rewardedRevenue;
        case AdFormat::AppOpen:
            return appOpenRevenue;
        case AdFormat::Banner:
            return bannerRevenue;
        case AdFormat::MRec:
            return mrecRevenue;
    }
    // Reached only by a value outside the enumerators; each named format returned above.
    return 0;
}

double AdSimulation::SecondsOf(AdFormat format) const {
    switch (format) {
        case AdFormat::Interstitial:
            return interstitialSeconds;
        case AdFormat::Rewarded:
            return rewardedSeconds;
        case AdFormat::AppOpen:
            return appOpenSeconds;
        case AdFormat::Banner:
        // Banners and medium rectangles stay up until hidden, so they have no running time.
        case AdFormat::MRec:
            return 0;
    }
    return 0;
}

}  // namespace sdk
