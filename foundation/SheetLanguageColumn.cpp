#include "foundation/SheetLanguageColumn.h"

#include <array>

namespace Orvo::Language {

namespace {

constexpr std::array<std::string_view, SheetLanguageColumnCount> kNames = {
    "Key", "En", "PT", "JP",  "Thai", "Ru", "My", "Vi", "Ar", "Tr",
    "Phi", "CN", "De", "IDN", "Es",   "Fr", "TW", "Kr", "Br", "MX",
};

}  // namespace

std::string_view SheetLanguageColumnName(SheetLanguageColumn language) {
    const int number = ToNumber(language);
    if (number < 0 || number >= SheetLanguageColumnCount) return {};
    return kNames[static_cast<size_t>(number)];
}

std::optional<SheetLanguageColumn> SheetLanguageColumnFromNumber(int number) {
    if (number < 0 || number >= SheetLanguageColumnCount) return std::nullopt;
    return static_cast<SheetLanguageColumn>(number);
}

}  // namespace Orvo::Language
