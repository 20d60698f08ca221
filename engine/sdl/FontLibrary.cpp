/*
 * Turns an entry of the font table into a face id and a face id into an open font. FaceFor and
 * FirstFace walk a chain, let FaceOf hand out the id and call Get to learn whether the font opens;
 * Get asks Usable about the file once, then finds or opens the font at the wanted size. All of
 * them work on the same slots, whose state decides whether a face is tried again. Get stamps each
 * font with the frame number last given to EndFrame, which closes fonts by that stamp.
 */
#include "engine/sdl/FontLibrary.h"

#include <algorithm>
#include <system_error>

#include <fmt/format.h>

#include "engine/sdl/MappedFile.h"
#include "engine/util/Log.h"

namespace engine {

namespace {

// Counted in the frame numbers passed to EndFrame, which sweeps on multiples of 120: a font last
// stamped 100 is closed at frame 720, the first sweep past 700.
constexpr uint64_t kKeepUnusedFrames = 600;

}  // namespace

// Streamed faces use only `single`, the others only `sizes` and `bytes`. Missing is final: nothing
// sets a slot back to Unopened.
struct FontLibrary::Slot {
    FaceInfo info;
    enum class State { Unopened, Ready, Missing } state = State::Unopened;
    bool streamed = false;
    std::shared_ptr<const MappedFile> bytes;  // small files: shared by every open size
    struct OpenFont {
        std::shared_ptr<const MappedFile> bytes;  // declared first: the font, closed first, reads from it
        FontPtr font;
        uint64_t lastUsed = 0;
    };
    std::map<int, OpenFont> sizes;  // small files, by pixel size
    OpenFont single;                // streamed files: one font, resized
    int singleSize = 0;
};

FontLibrary::FontLibrary(std::filesystem::path fontRoot)
    : FontLibrary(std::move(fontRoot), TextFontTable::Load()) {}

FontLibrary::FontLibrary(std::filesystem::path fontRoot, TextFontTable table)
    : _root(std::move(fontRoot)), _table(std::move(table)) {
    if (_table.Empty())
        Log::WarningOnce("font-table-empty", "The font table names no font: texts are not drawn");
}

// Defined here because destroying the slots needs the complete Slot type, which the header only
// declares.
FontLibrary::~FontLibrary() = default;

std::filesystem::path FontLibrary::PathOf(const std::string& file) const {
    const std::filesystem::path path(file);
    return path.is_absolute() ? path : _root / path;
}

// Touches no file. An id is an index into _faces, which only grows, so ids stay valid; entries
// that resolve to the same file, index and synthesised style share one. -1 when the entry has no
// file for the weight and slant.
int FontLibrary::FaceOf(const TextFontEntry& entry, const Request& request) {
    const TextFontEntry::Choice choice = entry.FileFor(request.bold, request.italic);
    if (choice.file.empty()) return -1;
    const int index = entry.FaceIndexFor(request.language);
    auto key = std::make_tuple(choice.file, index, choice.synthesiseBold, choice.synthesiseItalic);
    if (auto it = _faceIds.find(key); it != _faceIds.end()) return it->second;
    auto slot = std::make_unique<Slot>();
    slot->info = {PathOf(choice.file), index, choice.synthesiseBold, choice.synthesiseItalic};
    _faces.push_back(std::move(slot));
    const int id = static_cast<int>(_faces.size()) - 1;
    _faceIds.emplace(std::move(key), id);
    return id;
}

// Looks at the disk on the first call only and remembers the answer. An empty file counts as
// missing.
bool FontLibrary::Usable(Slot& slot) {
    if (slot.state == Slot::State::Ready) return true;
    if (slot.state == Slot::State::Missing) return false;
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(slot.info.path, error);
    if (error || size == 0) {
        slot.state = Slot::State::Missing;
        Log::WarningOnce("font-missing:" + slot.info.path.string(),
                         "Cannot read the font " + slot.info.path.string() +
                             " (see scripts/setup.sh for the font packages): its texts use the next font");
        return false;
    }
    // Exactly 4 MiB (4194304 bytes) is still mapped; one byte more is streamed.
    slot.streamed = size > kStreamedFileBytes;
    slot.state = Slot::State::Ready;
    return true;
}

TTF_Font* FontLibrary::Get(const FontStyle& requested) {
    if (requested.face < 0 || requested.face >= static_cast<int>(_faces.size())) return nullptr;
    Slot& slot = *_faces[static_cast<size_t>(requested.face)];
    if (!Usable(slot)) return nullptr;
    // Clamped before the lookup, so requests for 600 and 512 pixels share the font opened at 512.
    const int px = std::clamp(requested.pixelSize, 1, kMaxPixelSize);

    Slot::OpenFont* open = nullptr;
    if (slot.streamed) {
        if (slot.single.font && slot.singleSize != px) {
            if (TTF_SetFontSize(slot.single.font.get(), px) == 0) {
                slot.singleSize = px;
            } else {
                // A font that refuses the new size is closed, and the block below opens it afresh
                // at that size.
                slot.single.font.reset();
            }
        }
        if (!slot.single.font) {
            SDL_RWops* rw = SDL_RWFromFile(slot.info.path.c_str(), "rb");
            // The 1 hands `rw` to SDL_ttf, which closes it with the font, or at once if opening
            // fails.
            slot.single.font.reset(rw ? TTF_OpenFontIndexRW(rw, 1, px, slot.info.index) : nullptr);
            slot.singleSize = px;
        }
        if (slot.single.font) open = &slot.single;
    } else if (auto it = slot.sizes.find(px); it != slot.sizes.end()) {
        open = &it->second;
    } else {
        if (!slot.bytes) {
            // Faces that differ only in index or synthesised style share one mapping through this
            // entry. It is weak, so the file is released once no slot or font uses it.
            std::weak_ptr<const MappedFile>& shared = _fileBytes[slot.info.path.string()];
            slot.bytes = shared.lock();
            if (!slot.bytes) slot.bytes = MappedFile::Open(slot.info.path);
            shared = slot.bytes;
        }
        if (slot.bytes) {
            if (slot.sizes.size() >= kMaxOpenSizesPerFace) {
                // Makes room before opening, so at most ten sizes are open: an eleventh closes the
                // one with the oldest stamp, the smallest size among equals.
                auto oldest = std::min_element(
                    slot.sizes.begin(), slot.sizes.end(),
                    [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
                slot.sizes.erase(oldest);
            }
            SDL_RWops* rw = SDL_RWFromConstMem(slot.bytes->Data(), static_cast<int>(slot.bytes->Size()));
            // The stream reads straight from the mapping without a copy, so the font keeps its own
            // reference to the bytes.
            Slot::OpenFont font{slot.bytes,
                                FontPtr(rw ? TTF_OpenFontIndexRW(rw, 1, px, slot.info.index) : nullptr)};
            if (font.font) open = &slot.sizes.emplace(px, std::move(font)).first->second;
        }
    }
    // One failed open at any size gives up the whole face, including sizes that opened earlier.
    if (!open) {
        slot.state = Slot::State::Missing;
        slot.sizes.clear();
        slot.bytes.reset();
        Log::WarningOnce("font-open:" + slot.info.path.string(),
                         fmt::format("Cannot open the font {} (face {}): {}; its texts use the next font",
                                     slot.info.path.string(), slot.info.index, TTF_GetError()));
        return nullptr;
    }
    open->lastUsed = _frame;
    TTF_Font* font = open->font.get();
    const int style =
        (slot.info.synthesiseBold ? TTF_STYLE_BOLD : 0) | (slot.info.synthesiseItalic ? TTF_STYLE_ITALIC : 0);
    if (TTF_GetFontStyle(font) != style) TTF_SetFontStyle(font, style);
    // The shaper needs the script (Arabic letters join, Thai marks stack) and the direction of the run.
    const std::string_view iso = TextScripts::IsoCodeOf(requested.script);
    // Set on every call, because runs of different scripts and directions share the open font and
    // it still carries the last run's settings.
    TTF_SetFontScriptName(font, iso.empty() ? "Latn" : std::string(iso).c_str());
    TTF_SetFontDirection(font, requested.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    return font;
}

// Goes through Get with the default Latin, left-to-right style, so a caller must call Get with its
// own style again before shaping.
bool FontLibrary::Provides(int face, int pixelSize, char32_t c) {
    TTF_Font* font = Get({face, pixelSize});
    return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)) != 0;
}

int FontLibrary::FaceFor(const Request& request, char32_t c, TextScript script) {
    if (!request.chain || request.chain->empty()) return -1;
    const TextFontChain& chain = *request.chain;
    // The fonts the table gives this script first, then the whole chain in order.
    std::vector<const TextFontEntry*> order;
    // Common and Inherited characters belong to no single script, so they follow plain chain
    // order.
    if (script != TextScript::Common && script != TextScript::Inherited) {
        for (const TextFontEntry& e : chain) {
            if (!e.scripts.empty() && e.Serves(script)) order.push_back(&e);
        }
    }
    // Preferred entries come up twice: in a chain A, B where only B lists Thai, a Thai letter
    // tries B, A, B. The repeat finds the same face id.
    for (const TextFontEntry& e : chain) order.push_back(&e);
    int firstUsable = -1;
    for (const TextFontEntry* e : order) {
        const int face = FaceOf(*e, request);
        if (face < 0 || !Get({face, request.pixelSize})) continue;
        // The fallback follows the search order, so it can be the script's font rather than the
        // first of the chain.
        if (firstUsable < 0) firstUsable = face;
        if (Provides(face, request.pixelSize, c)) return face;
    }
    if (firstUsable >= 0) {
        Log::WarningOnce(
            fmt::format("font-glyph:{:X}", static_cast<uint32_t>(c)),
            fmt::format("No font of the table has a glyph for U+{:04X}", static_cast<uint32_t>(c)));
    }
    return firstUsable;
}

int FontLibrary::FirstFace(const Request& request) {
    if (!request.chain) return -1;
    for (const TextFontEntry& e : *request.chain) {
        const int face = FaceOf(e, request);
        if (face >= 0 && Get({face, request.pixelSize})) return face;
    }
    return -1;
}

void FontLibrary::EndFrame(uint64_t frame) {
    _frame = frame;
    if (frame % 120 != 0) return;
    for (const std::unique_ptr<Slot>& slot : _faces) {
        std::erase_if(slot->sizes,
                      [frame](const auto& kv) { return kv.second.lastUsed + kKeepUnusedFrames < frame; });
        // The slot stays Ready, so the next Get maps the file again.
        if (slot->sizes.empty()) slot->bytes.reset();
        if (slot->single.font && slot->single.lastUsed + kKeepUnusedFrames < frame) slot->single.font.reset();
    }
}

const FontLibrary::FaceInfo& FontLibrary::Face(int face) const {
    // Static, so the reference returned for a bad id outlives the call.
    static const FaceInfo kNone;
    if (face < 0 || face >= static_cast<int>(_faces.size())) return kNone;
    return _faces[static_cast<size_t>(face)]->info;
}

size_t FontLibrary::OpenFonts() const {
    size_t n = 0;
    for (const std::unique_ptr<Slot>& slot : _faces) n += slot->sizes.size() + (slot->single.font ? 1 : 0);
    return n;
}

size_t FontLibrary::OpenSizes(int face) const {
    if (face < 0 || face >= static_cast<int>(_faces.size())) return 0;
    const Slot& slot = *_faces[static_cast<size_t>(face)];
    return slot.sizes.size() + (slot.single.font ? 1 : 0);
}

bool FontLibrary::HoldsFileInMemory(int face) const {
    if (face < 0 || face >= static_cast<int>(_faces.size())) return false;
    return _faces[static_cast<size_t>(face)]->bytes != nullptr;
}

}  // namespace engine
