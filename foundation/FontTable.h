#pragma once
// The one place that says which installed font file stands for each font resource the game names. The table
// is the asset assets/config/Fonts.json, an object from font resource name to a file name of Debian's
// fonts-dejavu-core ({"Font/Alibaba-PuHuiTi-Heavy": "DejaVuSans-Bold.ttf", "Default": "DejaVuSans.ttf"});
// the renderer reads the same file, so the game and the renderer never disagree about what a name means.
// DejaVu Sans covers the Latin and Cyrillic texts the translation sheet ships.
#include <map>
#include <optional>
#include <string>
#include <string_view>

class FontTable {
public:
    static constexpr const char* ResourcePath = "config/Fonts";

    // The shipped table; empty (every font missing) when it cannot be read, which is logged.
    static FontTable Load(std::string_view resourcePath = ResourcePath);
    static FontTable Parse(std::string_view text);

    // The font file for a font resource, or nothing when the table does not name it.
    std::optional<std::string> FileOf(std::string_view fontResource) const;
    bool Has(std::string_view fontResource) const { return FileOf(fontResource).has_value(); }

private:
    std::map<std::string, std::string, std::less<>> _files;
};
