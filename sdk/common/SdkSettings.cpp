/*
 * Turns the settings asset into an SdkSettings value. Load fetches and parses the text, then
 * FromJson walks the document section by section, and the readers write into fields that already
 * hold their defaults. A section that is absent is read as an empty object, so a partial asset
 * needs no special case and the readers get a reference they need not test for null.
 */
#include "sdk/common/SdkSettings.h"

#include <array>
#include <utility>

#include "engine/resources/Resources.h"
#include "engine/util/Json.h"
#include "engine/util/Log.h"

namespace sdk {

namespace {
// The spellings of the product kinds in the asset. ReadEnum is given this table, so a new kind
// needs its own row here and a larger array size.
constexpr std::array<std::pair<ProductKind, std::string_view>, 2> kKindNames{{
    {ProductKind::Consumable, "consumable"},
    {ProductKind::NonConsumable, "nonConsumable"},
}};

// Gives the named member, or a shared empty object when it is absent or not an object: with
// {"social": 5} the social section reads as empty. The result refers into `document` or to the
// static object, so the document must outlive its use.
const nlohmann::json& Section(const nlohmann::json& document, std::string_view name) {
    static const nlohmann::json kEmpty = nlohmann::json::object();
    const nlohmann::json* section = engine::json::Member(document, name);
    return section && section->is_object() ? *section : kEmpty;
}

void ReadMediation(const nlohmann::json& section, MediationSettings& out) {
    using engine::json::Read;
    Read(section, "sdkKey", out.sdkKey);
    Read(section, "adSdkName", out.adSdkName);
    Read(section, "adRevenueSource", out.adRevenueSource);
    // The unit ids sit one level deeper than the keys above, in their own "units" object.
    const nlohmann::json& units = Section(section, "units");
    Read(units, "banner", out.bannerUnitId);
    Read(units, "interstitial", out.interstitialUnitId);
    Read(units, "rewarded", out.rewardedUnitId);
    Read(units, "appOpen", out.appOpenUnitId);
    Read(units, "mrec", out.mrecUnitId);
}

void ReadSimulation(const nlohmann::json& section, AdSimulation& out) {
    using engine::json::Read;
    Read(section, "initSeconds", out.initSeconds);
    Read(section, "loadSeconds", out.loadSeconds);
    Read(section, "interstitialSeconds", out.interstitialSeconds);
    Read(section, "rewardedSeconds", out.rewardedSeconds);
    Read(section, "appOpenSeconds", out.appOpenSeconds);
    // Revenue is nested by ad format, while the durations are direct members of the section.
    const nlohmann::json& revenue = Section(section, "revenue");
    Read(revenue, "interstitial", out.interstitialRevenue);
    Read(revenue, "rewarded", out.rewardedRevenue);
    Read(revenue, "appOpen", out.appOpenRevenue);
    Read(revenue, "banner", out.bannerRevenue);
    Read(revenue, "mrec", out.mrecRevenue);
    Read(section, "networkName", out.networkName);
    Read(section, "countryCode", out.countryCode);
}

std::vector<StoreProduct> ReadProducts(const nlohmann::json& section) {
    std::vector<StoreProduct> products;
    const nlohmann::json* list = engine::json::Member(section, "products");
    // Without a list the catalogue is empty, which is a valid result and not logged.
    if (!list || !list->is_array()) return products;
    for (const nlohmann::json& entry : *list) {
        StoreProduct product;
        // An entry without a usable id is dropped and the rest are still read: ids "a", "" and a
        // missing one give one product. Repeated ids are not merged; both entries stay, in asset
        // order.
        if (!engine::json::Read(entry, "id", product.id) || product.id.empty()) continue;
        engine::json::Read(entry, "name", product.name);
        engine::json::ReadEnum(entry, "kind", product.kind, kKindNames);
        engine::json::Read(entry, "price", product.price);
        engine::json::Read(entry, "currency", product.currencyCode);
        engine::json::Read(entry, "priceString", product.priceString);
        products.push_back(std::move(product));
    }
    return products;
}
}  // namespace

SdkSettings SdkSettings::FromJson(const nlohmann::json& document) {
    using engine::json::Read;
    SdkSettings settings;
    ReadMediation(Section(document, "mediation"), settings.mediation);
    ReadSimulation(Section(document, "adSimulation"), settings.adSimulation);
    const nlohmann::json& attribution = Section(document, "attribution");
    Read(attribution, "appToken", settings.attributionAppToken);
    Read(attribution, "eventTable", settings.attributionEventTable);
    const nlohmann::json& secondary = Section(document, "secondaryAnalytics");
    Read(secondary, "gameKey", settings.secondaryAnalyticsGameKey);
    Read(secondary, "secretKey", settings.secondaryAnalyticsSecretKey);
    Read(Section(document, "social"), "appId", settings.socialAppId);
    settings.products = ReadProducts(Section(document, "billing"));
    return settings;
}

SdkSettings SdkSettings::Load() {
    const std::optional<std::string> text = engine::Resources::LoadText(kResourcePath);
    if (!text) {
        engine::Log::WarningOnce("sdk.settings.missing",
                                 "sdk: the settings asset config/sdk is missing; the "
                                 "outside services run without keys or products");
        return {};
    }
    const std::optional<nlohmann::json> document = engine::json::Parse(*text);
    // Text such as [] is valid JSON but is refused here, since the settings are looked up by
    // member name. This warning has its own key, apart from that of the missing asset.
    if (!document || !document->is_object()) {
        engine::Log::WarningOnce("sdk.settings.damaged",
                                 "sdk: the settings asset config/sdk is not a JSON object; "
                                 "the outside services run without keys or products");
        return {};
    }
    return FromJson(*document);
}

}  // namespace sdk
