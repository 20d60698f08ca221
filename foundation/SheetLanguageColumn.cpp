/*
 * Maps sheet columns to names and renderer tags through two tables indexed by the column number.
 */
#include "foundation/SheetLanguageColumn.h"

#include <array>

namespace Orvo::Language {

namespace {

// Both tables must follow the enumeration's order; a missing entry at the end would still compile
// and read as empty text.
constexpr std::array<std::string_view, SheetLanguageColumnCount> kNames = {
    "Key", "En", "PT", "JP",  "Thai", "Ru", "My", "Vi", "Ar", "Tr",
    "Phi", "CN", "De", "IDN", "Es",   "Fr", "TW", "Kr", "Br", "MX",
};

constexpr std::array<std::string_view, SheetLanguageColumnCount> kTags = {
    "en",  "en",      "pt", "ja", "th", "ru", "ms",      "vi", "ar",    "tr",
    "fil", "zh-Hans", "de", "id", "es", "fr", "zh-Hant", "ko", "pt-BR", "es-MX",
};

}  // namespace

std::string_view SheetLanguageColumnTag(SheetLanguageColumn language) {
    const int number = ToNumber(language);
    // A number out of range gets the tag of En, so callers always have a usable one.
    if (number < 0 || number >= SheetLanguageColumnCount) return kTags[1];
    return kTags[static_cast<size_t>(number)];
}

std::string_view SheetLanguageColumnName(SheetLanguageColumn language) {
    const int number = ToNumber(language);
    if (number < 0 || number >= SheetLanguageColumnCount) return {};
    return kNames[static_cast<size_t>(number)];
}

std::optional<SheetLanguageColumn> SheetLanguageColumnFromNumber(int number) {
    // Checked before the cast: 19 gives MX, while 20 and -1 give nothing.
    if (number < 0 || number >= SheetLanguageColumnCount) return std::nullopt;
    return static_cast<SheetLanguageColumn>(number);
}

}  // namespace Orvo::Language
