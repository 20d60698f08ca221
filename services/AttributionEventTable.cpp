/*
 * Looks up attribution tokens by event name, from a text resource that holds names and tokens on
 * alternating lines. The table is a component on a game object, created on first use and found
 * again through a handle shared by the whole process. Each reading replaces the earlier contents.
 */
#include "services/AttributionEventTable.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/resources/Resources.h"
#include "engine/util/Log.h"
#include "sdk/common/SdkServices.h"

namespace {

engine::Handle<AttributionEventTable>& Stored() {
    static engine::Handle<AttributionEventTable> stored;
    return stored;
}

}  // namespace

AttributionEventTable& AttributionEventTable::Instance() {
    AttributionEventTable* live = Stored().Get();
    // The static handle can outlast an engine, so a table belonging to another engine than the
    // current one is not reused; a new one is created in the current scene.
    if (!live || live->scene().engine() != engine::Engine::CurrentOrNull()) {
        engine::GameObject& object =
            engine::Engine::Current().scene().CreateGameObject("AttributionEventTable");
        live =
            &object.AddComponentWith<AttributionEventTable>([](AttributionEventTable& t) { Stored() = &t; });
    }
    return *live;
}

std::optional<std::string> AttributionEventTable::GetContentByKey(const std::string& name) const {
    const auto it = _tokens.find(name);
    // None means an unknown name; a known name may still have an empty token.
    if (it == _tokens.end()) return std::nullopt;
    return it->second;
}

void AttributionEventTable::ReadText(std::string_view text) {
    _tokens.clear();
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        // Splits at each line feed and keeps empty lines, so "a\nb\n" gives "a", "b" and an empty
        // last line.
        lines.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    // Even indexes are names and the line after each is its token: "win\nabc\nlose\nxyz" maps win
    // to abc and lose to xyz.
    for (size_t i = 0; i < lines.size(); i += 2) {
        const std::string name(lines[i]);
        // An empty or repeated name ends the reading, and later pairs are ignored. The empty line
        // after a final line feed stops here too.
        if (name.empty() || _tokens.contains(name)) break;
        // A name on the last line, with no line after it, gets an empty token.
        _tokens.emplace(name, i + 1 < lines.size() ? std::string(lines[i + 1]) : std::string());
    }
}

void AttributionEventTable::ReadTextToDic() {
    const std::string& resource =
        engine::Engine::Current().System<sdk::SdkServices>().Settings().attributionEventTable;
    // An empty setting is treated like a missing resource, without trying to load it.
    const std::optional<std::string> text =
        resource.empty() ? std::nullopt : engine::Resources::LoadText(resource);
    if (!text) {
        engine::Log::Warning(
            "The attribution event table \"{}\" is missing; no attribution events will be sent", resource);
        // Tokens from an earlier reading are dropped, so lookups find nothing, as the warning
        // says.
        _tokens.clear();
        return;
    }
    ReadText(*text);
}
