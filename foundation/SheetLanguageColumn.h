#pragma once
// The languages of the translation sheet. A language's number is its column in the sheet (cell 0 is the
// key), and that number is what the settings store keeps, so the values are fixed.
#include <optional>
#include <string_view>

namespace Orvo::Language {

enum class SheetLanguageColumn {
    Key = 0,
    En = 1,
    PT = 2,
    JP = 3,
    Thai = 4,
    Ru = 5,
    My = 6,
    Vi = 7,
    Ar = 8,
    Tr = 9,
    Phi = 10,
    CN = 11,
    De = 12,
    IDN = 13,
    Es = 14,
    Fr = 15,
    TW = 16,
    Kr = 17,
    Br = 18,
    MX = 19,
};

inline constexpr int SheetLanguageColumnCount = 20;

// The enumeration name ("PT", "Thai", ...), which is also the language's picture folder; "" out of range.
std::string_view SheetLanguageColumnName(SheetLanguageColumn language);

// The language's tag as the renderer takes it ("ja", "zh-Hant", "pt-BR"): it picks a font collection's
// regional glyphs and the reading direction. The key column reads as English.
std::string_view SheetLanguageColumnTag(SheetLanguageColumn language);

// The language numbered `number`, or nothing when no language has that number (a damaged stored value).
std::optional<SheetLanguageColumn> SheetLanguageColumnFromNumber(int number);

inline constexpr int ToNumber(SheetLanguageColumn language) {
    return static_cast<int>(language);
}

}  // namespace Orvo::Language
