#pragma once
// The DejaVu faces from Debian's fonts-dejavu-core, opened per pixel size on demand. A Text's font name is
// looked up in the font table asset "config/Fonts" (font resource name -> DejaVu file name), the one place
// that says which installed face stands for each font the game names; a name the table lacks picks a family
// by itself ("...Mono..." -> DejaVu Sans Mono, "...Serif..." -> DejaVu Serif, anything else -> DejaVu Sans).
// Bold and italic pick the matching face file.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/sdl/SdlPtr.h"

namespace engine {

enum class FontFamily { Sans, Mono, Serif };

struct FontStyle {
    FontFamily family = FontFamily::Sans;
    bool bold = false;
    bool italic = false;
    int pixelSize = 40;
    auto Tie() const { return std::tie(family, bold, italic, pixelSize); }
    bool operator<(const FontStyle& o) const { return Tie() < o.Tie(); }
    bool operator==(const FontStyle& o) const { return Tie() == o.Tie(); }
};

class FontLibrary {
public:
    static constexpr int kMaxPixelSize = 512;

    // Needs TTF_Init to have run (SdlRuntime does it).
    explicit FontLibrary(std::filesystem::path fontDir = ORNATH_FONT_DIR);

    struct Face {
        FontFamily family = FontFamily::Sans;
        bool bold = false;
    };

    static FontFamily FamilyOf(std::string_view fontName);
    // The face a font resource name stands for, through the font table.
    Face FaceOf(std::string_view fontName) const;
    // Null when no face file can be read (logged once).
    TTF_Font* Get(const FontStyle& style);
    // Drops faces not used for a while (animated sizes would otherwise pile up).
    void EndFrame(uint64_t frame);
    size_t OpenFaces() const { return _open.size(); }

private:
    struct FaceKey {
        FontFamily family;
        bool bold, italic;
        bool operator<(const FaceKey& o) const {
            return std::tie(family, bold, italic) < std::tie(o.family, o.bold, o.italic);
        }
    };
    struct FaceFile {
        std::vector<uint8_t> bytes;    // SDL_ttf reads the face from here for as long as a size is open
        bool synthesiseStyle = false;  // the style's own file is missing: regular face with TTF styles
    };
    struct OpenFont {
        FontPtr font;
        uint64_t lastUsed = 0;
    };
    const FaceFile* File(FaceKey key);

    std::filesystem::path _dir;
    std::map<std::string, Face, std::less<>> _table;
    std::map<FaceKey, std::unique_ptr<FaceFile>> _files;
    std::map<FontStyle, OpenFont> _open;
    uint64_t _frame = 0;
};

}  // namespace engine
