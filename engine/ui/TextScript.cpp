/*
 * Classifies Unicode code points for text layout by script, reading direction and line breaking,
 * and converts between UTF-8 and code points. No state is kept; the answers come from fixed ranges
 * and character lists. ScriptOf is the base: the direction and per-character break rules call it,
 * so a change to its ranges or their order changes their answers too.
 */
#include "engine/ui/TextScript.h"

#include <array>
#include <cctype>

namespace engine {

namespace {

// Both ends are inclusive; a single character is a range whose ends are equal.
struct Range {
    char32_t first, last;
};

// A plain scan, so the ranges need not be sorted.
template <size_t N>
bool In(const std::array<Range, N>& ranges, char32_t c) {
    for (const Range& r : ranges) {
        if (c >= r.first && c <= r.last) return true;
    }
    return false;
}

// clang-format off
// Marks that sit on the character before them: the general combining blocks, Arabic vowel signs and
// Thai vowel and tone marks above and below the line, variation selectors and the joiners.
constexpr std::array<Range, 17> kAttached{{
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x05BF, 0x05C7}, {0x0610, 0x061A},
    {0x064B, 0x065F}, {0x0670, 0x0670}, {0x06D6, 0x06ED}, {0x0E31, 0x0E31}, {0x0E34, 0x0E3A},
    {0x0E47, 0x0E4E}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200C, 0x200D}, {0x20D0, 0x20FF},
    {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
}};

// The gaps at 0x00D7 and 0x00F7 are the multiplication and division signs, which are not letters.
constexpr std::array<Range, 10> kLatin{{
    {0x0041, 0x005A}, {0x0061, 0x007A}, {0x00AA, 0x00AA}, {0x00BA, 0x00BA}, {0x00C0, 0x00D6},
    {0x00D8, 0x00F6}, {0x00F8, 0x02AF}, {0x1E00, 0x1EFF}, {0x2C60, 0x2C7F}, {0xA720, 0xA7FF},
}};

// The presentation forms from 0xFE70 are tested in ScriptOf itself, because 0xFEFF has to be left
// out there.
constexpr std::array<Range, 4> kArabic{{{0x0600, 0x06FF}, {0x0750, 0x077F}, {0x08A0, 0x08FF}, {0xFB50, 0xFDFF}}};

// The single entries from the 0x3000 block, such as the iteration mark 0x3005, are used like
// ideographs although punctuation surrounds them.
constexpr std::array<Range, 8> kHan{{
    {0x2E80, 0x2FDF}, {0x3005, 0x3005}, {0x3007, 0x3007}, {0x3021, 0x3029}, {0x3038, 0x303B},
    {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xF900, 0xFAFF},
}};

constexpr std::array<Range, 5> kHangul{{
    {0x1100, 0x11FF}, {0x3130, 0x318F}, {0xA960, 0xA97F}, {0xAC00, 0xD7AF}, {0xD7B0, 0xD7FF},
}};

// clang-format on

}  // namespace

TextScript TextScripts::ScriptOf(char32_t c) {
    // Handling ASCII first keeps the argument of std::isalpha within the range it accepts.
    if (c < 0x80) {
        return std::isalpha(static_cast<unsigned char>(c)) ? TextScript::Latin : TextScript::Common;
    }
    // Must run before the block tests, since many marks lie inside a script's own block: 0x064B is
    // also in kArabic. The Thai marks and two groups of Arabic signs are excepted and fall through
    // to their script, so 0x0301 gives Inherited but 0x0E31 gives Thai.
    if (In(kAttached, c) && !(c >= 0x0E31 && c <= 0x0E4E) && !(c >= 0x0610 && c <= 0x061A) &&
        !(c >= 0x06D6 && c <= 0x06ED)) {
        return TextScript::Inherited;
    }
    if (c == 0x00D7 || c == 0x00F7) return TextScript::Common;  // x and division signs
    if (In(kLatin, c)) return TextScript::Latin;
    if ((c >= 0x0370 && c <= 0x03FF) || (c >= 0x1F00 && c <= 0x1FFF)) return TextScript::Greek;
    if ((c >= 0x0400 && c <= 0x052F) || (c >= 0x2DE0 && c <= 0x2DFF) || (c >= 0xA640 && c <= 0xA69F))
        return TextScript::Cyrillic;
    if ((c >= 0x0590 && c <= 0x05FF) || (c >= 0xFB1D && c <= 0xFB4F)) return TextScript::Hebrew;
    // 0xFEFF is the byte order mark, not an Arabic letter; it ends up as Common.
    if (In(kArabic, c) || (c >= 0xFE70 && c <= 0xFEFF && c != 0xFEFF)) {
        // The Arabic comma, semicolon, question mark and the elongation are shared with other scripts.
        if (c == 0x060C || c == 0x061B || c == 0x061F || c == 0x0640) return TextScript::Common;
        return TextScript::Arabic;
    }
    // 0x0E3F is the baht sign, a currency symbol rather than a letter.
    if (c >= 0x0E00 && c <= 0x0E7F) return c == 0x0E3F ? TextScript::Common : TextScript::Thai;
    if (In(kHangul, c) || (c >= 0xFFA0 && c <= 0xFFDC)) return TextScript::Hangul;
    // 0x3099 and 0x309A are combining voicing marks used with both kana, so they are kept out here
    // and become Inherited below.
    if (c >= 0x3041 && c <= 0x309F && c != 0x3099 && c != 0x309A) return TextScript::Hiragana;
    // The middle dot 0x30FB and the long vowel mark 0x30FC are shared by both kana and end up as
    // Common. BreaksAroundEachCharacter therefore names them itself.
    if ((c >= 0x30A0 && c <= 0x30FF && c != 0x30FB && c != 0x30FC) || (c >= 0x31F0 && c <= 0x31FF) ||
        (c >= 0xFF66 && c <= 0xFF9D)) {
        return TextScript::Katakana;
    }
    if (c == 0x3099 || c == 0x309A) return TextScript::Inherited;
    if ((c >= 0x3100 && c <= 0x312F) || (c >= 0x31A0 && c <= 0x31BF)) return TextScript::Bopomofo;
    if (In(kHan, c) || (c >= 0x20000 && c <= 0x3FFFF)) return TextScript::Han;
    if ((c >= 0xFF21 && c <= 0xFF3A) || (c >= 0xFF41 && c <= 0xFF5A)) return TextScript::Latin;  // full-width
    return TextScript::Common;
}

bool TextScripts::IsAttached(char32_t c) {
    // Wider than the Inherited script: the Thai marks are attached here although ScriptOf calls
    // them Thai. The two kana voicing marks are added because kAttached does not hold them.
    return In(kAttached, c) || c == 0x3099 || c == 0x309A;
}

TextBidiClass TextScripts::BidiClassOf(char32_t c) {
    // Comes first because some marks have a script of their own: 0x0E31 would otherwise count as
    // LeftToRight, and 0x0610 as RightToLeft.
    if (IsAttached(c)) return TextBidiClass::Attached;
    // Digits must be caught before the script is asked: the Arabic-Indic digits from 0x0660 belong
    // to Arabic and would come out RightToLeft, while ASCII digits are Common and would come out
    // Neutral.
    if ((c >= U'0' && c <= U'9') || (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9) ||
        (c >= 0xFF10 && c <= 0xFF19)) {
        return TextBidiClass::Number;
    }
    switch (ScriptOf(c)) {
        case TextScript::Common:
        case TextScript::Inherited:
            return TextBidiClass::Neutral;
        case TextScript::Hebrew:
        case TextScript::Arabic:
            return TextBidiClass::RightToLeft;
        default:
            return TextBidiClass::LeftToRight;
    }
}

bool TextScripts::BreaksAroundEachCharacter(char32_t c) {
    // Hangul and Thai are not among the cases, so their letters give false.
    switch (ScriptOf(c)) {
        case TextScript::Han:
        case TextScript::Hiragana:
        case TextScript::Katakana:
        case TextScript::Bopomofo:
            return true;
        default:
            // Ideographic punctuation and full-width forms break like the ideographs around them.
            return (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF01 && c <= 0xFF0F) ||
                   (c >= 0xFF1A && c <= 0xFF20) || c == 0x30FB || c == 0x30FC;
    }
}

bool TextScripts::MayNotStartLine(char32_t c) {
    // Besides closing punctuation, this holds small kana and the long vowel mark, which belong to
    // the syllable before them. The list is UTF-32, so find compares whole code points.
    static constexpr std::u32string_view kClosing =
        U"!),.:;?]}"
        U"¢°’”‰℃、。々〉》」』】〕〗〙〟ゝゞァィゥェォッャュョヮヵヶぁぃぅぇぉっゃゅょゎゕゖーヽヾ・！％），"
        U"．：；？］｝～";
    return kClosing.find(c) != std::u32string_view::npos;
}

bool TextScripts::MayNotEndLine(char32_t c) {
    // The counterpart of kClosing: opening brackets and quotes, and currency signs written before
    // an amount, stay with what follows.
    static constexpr std::u32string_view kOpening = U"([{£¥‘“〈《「『【〔〖〘〝＄（［｛￡￥";
    return kOpening.find(c) != std::u32string_view::npos;
}

// These spellings are also what FromName accepts, since it compares against them. Common and
// Inherited have no name and give an empty view.
std::string_view TextScripts::NameOf(TextScript script) {
    switch (script) {
        case TextScript::Latin:
            return "Latin";
        case TextScript::Greek:
            return "Greek";
        case TextScript::Cyrillic:
            return "Cyrillic";
        case TextScript::Hebrew:
            return "Hebrew";
        case TextScript::Arabic:
            return "Arabic";
        case TextScript::Thai:
            return "Thai";
        case TextScript::Hangul:
            return "Hangul";
        case TextScript::Hiragana:
            return "Hiragana";
        case TextScript::Katakana:
            return "Katakana";
        case TextScript::Bopomofo:
            return "Bopomofo";
        case TextScript::Han:
            return "Han";
        case TextScript::Common:
        case TextScript::Inherited:
            break;
    }
    return {};
}

// The four-letter codes of ISO 15924; empty for Common and Inherited, which stand for no single
// script.
std::string_view TextScripts::IsoCodeOf(TextScript script) {
    switch (script) {
        case TextScript::Latin:
            return "Latn";
        case TextScript::Greek:
            return "Grek";
        case TextScript::Cyrillic:
            return "Cyrl";
        case TextScript::Hebrew:
            return "Hebr";
        case TextScript::Arabic:
            return "Arab";
        case TextScript::Thai:
            return "Thai";
        case TextScript::Hangul:
            return "Hang";
        case TextScript::Hiragana:
            return "Hira";
        case TextScript::Katakana:
            return "Kana";
        case TextScript::Bopomofo:
            return "Bopo";
        case TextScript::Han:
            return "Hani";
        case TextScript::Common:
        case TextScript::Inherited:
            break;
    }
    return {};
}

TextScript TextScripts::FromName(std::string_view name) {
    // A new script has to be added to this list as well as to NameOf, or its name will not be
    // recognised.
    for (TextScript s : {TextScript::Latin, TextScript::Greek, TextScript::Cyrillic, TextScript::Hebrew,
                         TextScript::Arabic, TextScript::Thai, TextScript::Hangul, TextScript::Hiragana,
                         TextScript::Katakana, TextScript::Bopomofo, TextScript::Han}) {
        const std::string_view n = NameOf(s);
        // Equal lengths also keep name[i] within bounds in the loop below.
        if (n.size() != name.size()) continue;
        bool same = true;
        for (size_t i = 0; i < n.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(n[i])) ==
                   std::tolower(static_cast<unsigned char>(name[i]));
        if (same) return s;
    }
    return TextScript::Common;
}

bool TextScripts::IsRightToLeftLanguage(std::string_view tag) {
    // "ar-EG" and "ar_EG" both reduce to "ar".
    const std::string_view primary = tag.substr(0, tag.find_first_of("-_"));
    for (std::string_view rtl : {"ar", "he", "fa", "ur", "iw", "yi", "ps", "sd", "ug"}) {
        // The size test comes first so that an empty tag never reaches primary[0]. Only the tag is
        // lowered, as the list is already in lower case.
        if (primary.size() == rtl.size() && std::tolower(static_cast<unsigned char>(primary[0])) == rtl[0] &&
            std::tolower(static_cast<unsigned char>(primary[1])) == rtl[1]) {
            return true;
        }
    }
    return false;
}

// Decodes the character at i and moves i past it. i must be less than s.size(). Bad input gives
// 0xFFFD, and i still moves by one byte, so a loop over any text ends.
char32_t Utf8::Next(std::string_view s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    size_t len = 1;
    char32_t c = lead;
    // Starts at 0xC2 because 0xC0 and 0xC1 could only begin overlong forms of ASCII; they are
    // treated as bad bytes below.
    if (lead >= 0xC2 && lead <= 0xDF) {
        len = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        len = 3;
        c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        len = 4;
        c = lead & 0x07;
    } else if (lead >= 0x80) {
        ++i;
        return 0xFFFD;
    }
    // The text ends inside a character; checking here keeps the loop below from reading past the
    // end.
    if (i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (size_t k = 1; k < len; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so what follows is not lost: E3 41 42 gives 0xFFFD,
            // then A, then B.
            ++i;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: E3 81 82 starts as 0x3, becomes 0xC1, then 0x3042.
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    i += len;
    return c;
}

// The reverse of Next: 0x80, 0x800 and 0x10000 are the first values that need one more byte.
// 0x3042 gives E3 81 82. c must be a valid code point, at most 0x10FFFF.
void Utf8::Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace engine
