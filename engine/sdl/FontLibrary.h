#pragma once
// The installed fonts behind the font table (TextFontTable, asset "config/Fonts"), opened on demand. A
// label's font resource names a chain of fonts, one per script; FaceFor picks, for one character, the face
// of its script's font, else the first font of the chain that has the glyph, so no text shows boxes where
// some installed font can draw it. A face is a (file, collection index, synthesised style) the table
// resolves for the text's weight, slant and language.
//
// Memory: nothing is opened before a text needs it. Small files are mapped (see MappedFile: no copy, and
// only the pages FreeType reads are loaded) and shared by all sizes (a few sizes per face stay open, the
// least recently used closing first). Large files (the CJK collection
// is about 20 MB) are streamed from disk by FreeType and kept open at one size at a time, resized as needed,
// because each open size of such a face costs megabytes. Faces unused for a while are closed.
//
// A file that cannot be opened is skipped (its characters fall to the next font of the chain), logged once.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/sdl/SdlPtr.h"
#include "engine/ui/TextFontTable.h"
#include "engine/ui/TextScript.h"

namespace engine {

class MappedFile;

// One face at one size with the shaping settings of a run of text.
struct FontStyle {
    int face = -1;  // FontLibrary's face id
    int pixelSize = 40;
    TextScript script = TextScript::Latin;
    bool rightToLeft = false;
    auto Tie() const { return std::tie(face, pixelSize, script, rightToLeft); }
    bool operator<(const FontStyle& o) const { return Tie() < o.Tie(); }
    bool operator==(const FontStyle& o) const { return Tie() == o.Tie(); }
};

class FontLibrary {
public:
    static constexpr int kMaxPixelSize = 512;
    // Files larger than this are streamed and held at one size at a time.
    static constexpr uintmax_t kStreamedFileBytes = 4u << 20;
    static constexpr size_t kMaxOpenSizesPerFace = 10;

    // Needs TTF_Init to have run (SdlRuntime does it). `fontRoot`: where the table's relative paths start.
    explicit FontLibrary(std::filesystem::path fontRoot = ORNATH_FONT_DIR);
    FontLibrary(std::filesystem::path fontRoot, TextFontTable table);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    const TextFontTable& Table() const { return _table; }
    const TextFontChain& ChainOf(std::string_view fontName) const { return _table.ChainFor(fontName); }

    // What a text asks of the chain: its weight and slant, its language (for a collection's regional face)
    // and the size it is measured at.
    struct Request {
        const TextFontChain* chain = nullptr;
        bool bold = false, italic = false;
        std::string_view language;
        int pixelSize = 40;
    };
    // The face drawing `c` (of script `script`): its script's font when that has the glyph, else the first of
    // the chain that has it, else the first font that opens at all (logged once). -1 when none opens.
    int FaceFor(const Request& request, char32_t c, TextScript script);
    // The face of the chain's first font that opens (line metrics of an empty line); -1 when none does.
    int FirstFace(const Request& request);
    bool Provides(int face, int pixelSize, char32_t c);

    // The face opened at the style's size with its script and direction set; null when it cannot be opened.
    // Valid until the next call: a streamed face is resized by the next request for another size.
    TTF_Font* Get(const FontStyle& style);
    // Drops faces not used for a while (animated sizes would otherwise pile up).
    void EndFrame(uint64_t frame);

    struct FaceInfo {
        std::filesystem::path path;
        int index = 0;
        bool synthesiseBold = false, synthesiseItalic = false;
    };
    const FaceInfo& Face(int face) const;
    size_t FaceCount() const { return _faces.size(); }
    // Font instances open now (one per face and size; one per streamed face).
    size_t OpenFonts() const;
    // Whether a face's file is being held in memory, mapped or copied (false for streamed and unopened faces).
    bool HoldsFileInMemory(int face) const;
    // Sizes of the face open now.
    size_t OpenSizes(int face) const;

private:
    struct Slot;
    int FaceOf(const TextFontEntry& entry, const Request& request);
    bool Usable(Slot& slot);
    std::filesystem::path PathOf(const std::string& file) const;

    std::filesystem::path _root;
    TextFontTable _table;
    std::vector<std::unique_ptr<Slot>> _faces;
    std::map<std::tuple<std::string, int, bool, bool>, int> _faceIds;
    std::map<std::string, std::weak_ptr<const MappedFile>> _fileBytes;
    uint64_t _frame = 0;
};

}  // namespace engine
