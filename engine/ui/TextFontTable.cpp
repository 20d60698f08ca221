/*
 * Reads the JSON font table into chains of entries keyed by font name, and answers which file,
 * synthetic styling and collection face draw a text. Load fetches the document, and Parse builds
 * each chain through ReadEntry, dropping what it cannot use. Every chain Parse stores therefore
 * has at least one entry, and each of those names at least one file.
 */
#include "engine/ui/TextFontTable.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "engine/util/Json.h"
#include "engine/util/Log.h"

namespace engine {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes above 0x7F may be as plain char.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Must stay in the order of TextFontEntry::Style, since one index is used for both the key and the
// file.
constexpr std::array<std::string_view, 4> kStyleKeys{"regular", "bold", "italic", "boldItalic"};

std::optional<TextFontEntry> ReadEntry(const nlohmann::json& value, std::string_view font) {
    TextFontEntry entry;
    // The shorthand form: the string becomes the regular file, and scripts stays empty, so the
    // entry serves any script.
    if (std::optional<std::string> file = json::As<std::string>(value)) {
        entry.files[TextFontEntry::Regular] = std::move(*file);
    } else if (value.is_object()) {
        for (size_t s = 0; s < kStyleKeys.size(); ++s) json::Read(value, kStyleKeys[s], entry.files[s]);
        std::vector<std::string> scripts;
        json::Read(value, "scripts", scripts);
        for (const std::string& name : scripts) {
            const TextScript script = TextScripts::FromName(name);
            // FromName returns Common for a name it does not know, so Common serves as the error
            // mark here.
            if (script == TextScript::Common) {
                Log::Warning("The font table's font {} names an unknown script {}; ignored", font, name);
                continue;
            }
            entry.scripts.push_back(script);
        }
        if (const nlohmann::json* faces = json::Member(value, "faceIndex"); faces && faces->is_object()) {
            for (const auto& [tag, index] : faces->items()) {
                const std::optional<int> n = json::As<int>(index);
                // Keys are stored in lower case because FaceIndexFor looks them up that way:
                // "zh-Hant" is kept as "zh-hant". An index that is no integer or lies outside 0 to
                // 63 is skipped, and the lookup then falls through to the next key.
                if (n && *n >= 0 && *n < 64) entry.faceIndexes[Lower(tag)] = *n;
            }
        }
    }
    // A value that is neither a string nor an object also ends here, as it filled in no file.
    if (std::all_of(entry.files.begin(), entry.files.end(), [](const std::string& f) { return f.empty(); })) {
        Log::Warning("The font table's font {} has an entry naming no font file; ignored", font);
        return std::nullopt;
    }
    return entry;
}

}  // namespace

bool TextFontEntry::Serves(TextScript script) const {
    return scripts.empty() || std::find(scripts.begin(), scripts.end(), script) != scripts.end();
}

TextFontEntry::Choice TextFontEntry::FileFor(bool bold, bool italic) const {
    // The styles work as bits: Bold (1) | Italic (2) is BoldItalic (3), which indexes files
    // directly.
    const int wanted = (bold ? Bold : 0) | (italic ? Italic : 0);
    if (!files[wanted].empty()) return {files[wanted]};
    // The nearest style that has a file: keep the weight before the slant, then the plain face.
    for (int other : {wanted & Bold, wanted & Italic, static_cast<int>(Regular), static_cast<int>(Bold)}) {
        if (files[other].empty()) continue;
        return {files[other], bold && !(other & Bold), italic && !(other & Italic)};
    }
    // Regular and Bold are both known to be empty here, so only an italic or bold italic file can
    // be left.
    for (const std::string& f : files) {
        if (!f.empty()) return {f, false, italic};
    }
    return {};
}

int TextFontEntry::FaceIndexFor(std::string_view languageTag) const {
    if (faceIndexes.empty()) return 0;
    const std::string tag = Lower(languageTag);
    if (auto it = faceIndexes.find(tag); it != faceIndexes.end()) return it->second;
    // "ko-KR" is looked up as "ko-kr", then as "ko". A tag without a separator is its own primary
    // part, because substr accepts npos as the length.
    const std::string primary = tag.substr(0, tag.find_first_of("-_"));
    if (auto it = faceIndexes.find(primary); it != faceIndexes.end()) return it->second;
    if (auto it = faceIndexes.find("default"); it != faceIndexes.end()) return it->second;
    return 0;
}

TextFontTable TextFontTable::Load(std::string_view resourcePath) {
    const std::optional<std::string> text = Resources::LoadText(resourcePath);
    if (!text) {
        Log::WarningOnce("font-table-missing",
                         "No font table at " + std::string(resourcePath) + "; labels are drawn with no font");
        // An empty table is still usable: ChainFor then returns an empty chain, so callers need no
        // separate error path.
        return {};
    }
    return Parse(*text);
}

TextFontTable TextFontTable::Parse(std::string_view text) {
    TextFontTable table;
    const std::optional<nlohmann::json> parsed = json::Parse(text);
    if (!parsed || !parsed->is_object()) {
        Log::Warning("The font table is not a JSON object; labels are drawn with no font");
        return table;
    }
    for (const auto& [name, value] : parsed->items()) {
        TextFontChain chain;
        if (value.is_array()) {
            for (const nlohmann::json& item : value) {
                if (std::optional<TextFontEntry> entry = ReadEntry(item, name))
                    chain.push_back(std::move(*entry));
            }
        } else if (std::optional<TextFontEntry> entry = ReadEntry(value, name)) {
            chain.push_back(std::move(*entry));
        }
        // Storing an empty chain would make Find succeed and keep ChainFor from falling back to
        // the default font.
        if (chain.empty()) {
            Log::Warning("The font table's entry {} names no font file; ignored", name);
            continue;
        }
        table._chains.emplace(name, std::move(chain));
    }
    return table;
}

const TextFontChain* TextFontTable::Find(std::string_view fontResource) const {
    // The map's transparent comparator (std::less<>) allows a lookup by string_view without
    // building a string.
    auto it = _chains.find(fontResource);
    return it == _chains.end() ? nullptr : &it->second;
}

const TextFontChain& TextFontTable::ChainFor(std::string_view fontResource) const {
    // Static because a reference to it is returned. The other results point into the table and
    // live no longer than it does.
    static const TextFontChain kNone;
    if (const TextFontChain* own = Find(fontResource)) return *own;
    if (const TextFontChain* fallback = Find(DefaultFont)) return *fallback;
    return kNone;
}

}  // namespace engine
