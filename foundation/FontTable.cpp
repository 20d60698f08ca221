#include "foundation/FontTable.h"

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "engine/util/Json.h"
#include "engine/util/Log.h"

FontTable FontTable::Load(std::string_view resourcePath) {
    const std::optional<std::string> text = engine::Resources::LoadText(resourcePath);
    if (!text) {
        engine::Log::Warning("No font table at {}; labels keep their own fonts", resourcePath);
        return {};
    }
    return Parse(*text);
}

FontTable FontTable::Parse(std::string_view text) {
    FontTable table;
    const std::optional<nlohmann::json> parsed = engine::json::Parse(text);
    if (!parsed || !parsed->is_object()) {
        engine::Log::Warning("The font table is not a JSON object; labels keep their own fonts");
        return table;
    }
    for (const auto& [name, file] : parsed->items()) {
        std::optional<std::string> path = engine::json::As<std::string>(file);
        if (!path || path->empty()) {
            engine::Log::Warning("The font table's entry {} names no font file; ignored", name);
            continue;
        }
        table._files.emplace(name, std::move(*path));
    }
    return table;
}

std::optional<std::string> FontTable::FileOf(std::string_view fontResource) const {
    auto it = _files.find(fontResource);
    if (it == _files.end()) return std::nullopt;
    return it->second;
}
