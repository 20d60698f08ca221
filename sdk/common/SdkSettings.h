#pragma once
// The identifiers and keys of the outside services, and how the local stand-ins behave, read at start-up
// from the configuration asset "config/sdk" (assets/config/sdk.json). Keys live only there: nothing logs
// them and the stand-ins only check that they are present.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/ads/AdSimulation.h"
#include "sdk/billing/BillingTypes.h"

namespace sdk {

struct MediationSettings {
    std::string sdkKey;
    std::string adSdkName;        // goes into ad events as the ad SDK name
    std::string adRevenueSource;  // the attribution service's identifier for this mediation's ad revenue
    std::string bannerUnitId;
    std::string interstitialUnitId;
    std::string rewardedUnitId;
    std::string appOpenUnitId;
    std::string mrecUnitId;
};

struct SdkSettings {
    static constexpr const char* kResourcePath = "config/sdk";

    MediationSettings mediation;
    AdSimulation adSimulation;

    std::string attributionAppToken;
    std::string attributionEventTable;  // resource name of the event-name-to-token table

    std::string secondaryAnalyticsGameKey;
    std::string secondaryAnalyticsSecretKey;

    std::string socialAppId;

    std::vector<StoreProduct> products;  // the store catalogue

    // Reads the asset. A missing or damaged asset gives empty settings (no keys, no products), logged once;
    // a member of the wrong kind keeps its default.
    static SdkSettings Load();
    static SdkSettings FromJson(const nlohmann::json& document);
};

}  // namespace sdk
