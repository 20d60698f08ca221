/*
 * Defines each store product identifier once as a compile-time string and gathers the same
 * constants in All for code that walks the whole catalogue.
 */
#pragma once
// The store's product identifiers, as the store and the purchases package's catalogue name them.
#include <array>
#include <string_view>

struct ProductIds {
    static constexpr const char* RemoveAds = "remove_ads";
    static constexpr const char* ToolsPack01 = "tools_pack_01";
    static constexpr const char* ToolsPack02 = "tools_pack_02";
    // Also counts as ad removal.
    static constexpr const char* ToolsPack03 = "tools_pack_03";
    static constexpr const char* RemoveAdsPack = "remove_ads_pack";
    static constexpr const char* CoinsPack01 = "coins_pack_01";
    static constexpr const char* CoinsPack02 = "coins_pack_02";
    static constexpr const char* CoinsPack03 = "coins_pack_03";
    static constexpr const char* CoinsPack04 = "coins_pack_04";
    static constexpr const char* CoinsPack05 = "coins_pack_05";
    static constexpr const char* CoinsPack06 = "coins_pack_06";

    // A new product needs its own entry here and a larger size: too many entries do not compile,
    // while too few leave empty names at the end.
    static constexpr std::array<std::string_view, 11> All = {
        RemoveAds,   ToolsPack01, ToolsPack02, ToolsPack03, RemoveAdsPack, CoinsPack01,
        CoinsPack02, CoinsPack03, CoinsPack04, CoinsPack05, CoinsPack06};
};
