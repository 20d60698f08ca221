#include "engine/sdl/FontLibrary.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

#include "engine/resources/Resources.h"
#include "engine/util/Json.h"
#include "engine/util/Log.h"

namespace engine {

namespace {

std::string FileName(FontFamily family, bool bold, bool italic) {
    switch (family) {
        case FontFamily::Mono:
            return std::string("DejaVuSansMono") + (bold || italic ? "-" : "") + (bold ? "Bold" : "") +
                   (italic ? "Oblique" : "") + ".ttf";
        case FontFamily::Serif:
            return std::string("DejaVuSerif") + (bold || italic ? "-" : "") + (bold ? "Bold" : "") +
                   (italic ? "Italic" : "") + ".ttf";
        case FontFamily::Sans:
        default:
            return std::string("DejaVuSans") + (bold || italic ? "-" : "") + (bold ? "Bold" : "") +
                   (italic ? "Oblique" : "") + ".ttf";
    }
}

bool ReadAll(const std::filesystem::path& path, std::vector<uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !out.empty();
}

constexpr uint64_t kKeepUnusedFrames = 600;

}  // namespace

FontLibrary::FontLibrary(std::filesystem::path fontDir) : _dir(std::move(fontDir)) {
    const std::optional<std::string> text = Resources::LoadText("config/Fonts");
    const std::optional<nlohmann::json> table = text ? json::Parse(*text) : std::nullopt;
    if (!table || !table->is_object()) {
        Log::WarningOnce("font-table", "The font table config/Fonts is missing or unreadable; fonts go by name");
        return;
    }
    for (const auto& [name, file] : table->items()) {
        if (!file.is_string()) continue;
        const std::string f = file.get<std::string>();
        _table.emplace(name, Face{FamilyOf(f), f.find("Bold") != std::string::npos});
    }
}

FontLibrary::Face FontLibrary::FaceOf(std::string_view fontName) const {
    auto it = _table.find(fontName);
    if (it != _table.end()) return it->second;
    return Face{FamilyOf(fontName), false};
}

FontFamily FontLibrary::FamilyOf(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (lower.find("mono") != std::string::npos) return FontFamily::Mono;
    if (lower.find("serif") != std::string::npos && lower.find("sans") == std::string::npos)
        return FontFamily::Serif;
    return FontFamily::Sans;
}

const FontLibrary::FaceFile* FontLibrary::File(FaceKey key) {
    auto it = _files.find(key);
    if (it != _files.end()) return it->second->bytes.empty() ? nullptr : it->second.get();
    auto file = std::make_unique<FaceFile>();
    if (!ReadAll(_dir / FileName(key.family, key.bold, key.italic), file->bytes)) {
        // A missing style face falls back to the family's regular face with SDL_ttf's own styling.
        if ((key.bold || key.italic) && ReadAll(_dir / FileName(key.family, false, false), file->bytes)) {
            file->synthesiseStyle = true;
        } else if (key.family != FontFamily::Sans &&
                   ReadAll(_dir / FileName(FontFamily::Sans, false, false), file->bytes)) {
            file->synthesiseStyle = key.bold || key.italic;
        } else {
            Log::WarningOnce("font:" + FileName(key.family, key.bold, key.italic),
                             "Cannot read the font " +
                                 (_dir / FileName(key.family, key.bold, key.italic)).string() +
                                 " (install fonts-dejavu-core): texts in it are not drawn");
        }
    }
    FaceFile* raw = file.get();
    _files.emplace(key, std::move(file));
    return raw->bytes.empty() ? nullptr : raw;
}

TTF_Font* FontLibrary::Get(const FontStyle& requested) {
    FontStyle style = requested;
    style.pixelSize = std::clamp(style.pixelSize, 1, kMaxPixelSize);
    auto it = _open.find(style);
    if (it != _open.end()) {
        it->second.lastUsed = _frame;
        return it->second.font.get();
    }
    const FaceFile* file = File({style.family, style.bold, style.italic});
    if (!file) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(file->bytes.data(), static_cast<int>(file->bytes.size()));
    FontPtr font(rw ? TTF_OpenFontRW(rw, 1, style.pixelSize) : nullptr);
    if (!font) {
        Log::WarningOnce("font-open", std::string("Cannot open a font face: ") + TTF_GetError());
        return nullptr;
    }
    if (file->synthesiseStyle) {
        TTF_SetFontStyle(font.get(),
                         (style.bold ? TTF_STYLE_BOLD : 0) | (style.italic ? TTF_STYLE_ITALIC : 0));
    }
    TTF_Font* raw = font.get();
    _open.emplace(style, OpenFont{std::move(font), _frame});
    return raw;
}

void FontLibrary::EndFrame(uint64_t frame) {
    _frame = frame;
    if (frame % 120 != 0) return;
    std::erase_if(_open, [frame](const auto& kv) { return kv.second.lastUsed + kKeepUnusedFrames < frame; });
}

}  // namespace engine
