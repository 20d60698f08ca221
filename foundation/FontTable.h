#pragma once
// The game's view of the font table, the asset assets/config/Fonts.json that the renderer reads too (see
// engine/ui/TextFontTable.h for its form): each font resource the game names maps to a chain of installed
// fonts, one per script (DejaVu for Latin and Cyrillic, Noto for Thai and Arabic, Noto CJK for Japanese,
// Chinese and Korean), so the game and the renderer never disagree about what a name means.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/TextFontTable.h"
#include "engine/ui/TextScript.h"

class FontTable {
public:
    static constexpr const char* ResourcePath = engine::TextFontTable::ResourcePath;

    // The shipped table; empty (every font missing) when it cannot be read, which is logged.
    static FontTable Load(std::string_view resourcePath = ResourcePath);
    static FontTable Parse(std::string_view text);

    // The font file drawing the font resource's first script (its Latin font), or nothing when the table
    // does not name the resource.
    std::optional<std::string> FileOf(std::string_view fontResource) const;
    // The regular file of the font the table gives the resource for a script: that script's own font, else
    // the chain's first font serving any script. Nothing when the table does not name the resource.
    std::optional<std::string> FileFor(std::string_view fontResource, engine::TextScript script) const;
    bool Has(std::string_view fontResource) const { return _table.Has(fontResource); }
    const engine::TextFontTable& Table() const { return _table; }

private:
    engine::TextFontTable _table;
};
