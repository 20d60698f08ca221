#pragma once
// The font table: for each font resource a label may name, the installed fonts that draw it, one per script,
// in the order a character missing from its own script's font falls back through. The game and the renderer
// both read it from the asset "config/Fonts":
//
//   { "Default": [
//       {"scripts": ["Latin", "Greek", "Cyrillic"], "regular": "truetype/dejavu/DejaVuSans.ttf",
//        "bold": "truetype/dejavu/DejaVuSans-Bold.ttf"},
//       {"scripts": ["Han", "Hiragana", "Katakana", "Hangul"], "regular":
//       "opentype/noto/NotoSansCJK-Regular.ttc",
//        "faceIndex": {"ja": 0, "ko": 1, "zh-Hans": 2, "zh-Hant": 3}} ],
//     "Font/Other": "truetype/dejavu/DejaVuSerif.ttf" }
//
// Files are relative to the system's font folder (absolute paths are taken as they are). A style without its
// own file ("bold", "italic", "boldItalic") is drawn from the nearest one with the font's synthetic styling.
// A font collection (.ttc) holds one face per region; "faceIndex" picks it by the text's language tag (exact
// tag, then the tag's language alone, then "default", else face 0). An entry with no "scripts" serves any
// script. A plain string is a one-font chain. A font the table does not name is drawn with "Default".
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/TextScript.h"

namespace engine {

struct TextFontEntry {
    enum Style { Regular = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

    std::vector<TextScript> scripts;   // empty: any script
    std::array<std::string, 4> files;  // by Style; "" where the style has no file of its own
    std::map<std::string, int, std::less<>> faceIndexes;  // language tag (lower case) -> face in a collection

    bool Serves(TextScript script) const;
    // The file drawing the style, and which of bold and italic must then be synthesised; "" when the entry
    // names no file at all.
    struct Choice {
        std::string file;
        bool synthesiseBold = false;
        bool synthesiseItalic = false;
    };
    Choice FileFor(bool bold, bool italic) const;
    int FaceIndexFor(std::string_view languageTag) const;
};

using TextFontChain = std::vector<TextFontEntry>;

class TextFontTable {
public:
    static constexpr const char* ResourcePath = "config/Fonts";
    static constexpr const char* DefaultFont = "Default";

    // The shipped table; empty when it cannot be read (logged once).
    static TextFontTable Load(std::string_view resourcePath = ResourcePath);
    // Entries it cannot use are left out with a warning; a document that is no object gives an empty table.
    static TextFontTable Parse(std::string_view text);

    // The chain the table gives a font resource; null when the table does not name it.
    const TextFontChain* Find(std::string_view fontResource) const;
    // The chain a label in that font is drawn with: its own, else "Default", else an empty chain.
    const TextFontChain& ChainFor(std::string_view fontResource) const;
    bool Has(std::string_view fontResource) const { return Find(fontResource) != nullptr; }
    bool Empty() const { return _chains.empty(); }
    const std::map<std::string, TextFontChain, std::less<>>& Chains() const { return _chains; }

    // Builds a table in code (tests).
    void Set(std::string name, TextFontChain chain) { _chains[std::move(name)] = std::move(chain); }

private:
    std::map<std::string, TextFontChain, std::less<>> _chains;
};

}  // namespace engine
