/*
 * Turns a JSON text resource into the three per-slot rule lists. Load fetches the text and hands
 * it to Parse, which runs ReadRules once per list. The first failure ends the work, and its
 * message travels back up, with Load putting the resource path in front. The caller gets either an
 * object with all three lists filled or an error.
 */
#include "gameplay/SpawnRulesSO.h"

#include <fmt/format.h>

#include "engine/resources/Resources.h"
#include "engine/util/Json.h"
#include "gameplay/LevelJson.h"

namespace {

// Gathers the rules in a local vector and moves them out last, so a false return leaves `out` as
// it was and `error` set.
bool ReadRules(const nlohmann::json& doc, const char* key, std::vector<SpawnMode>& out, std::string& error) {
    const nlohmann::json* rules = engine::json::Member(doc, key);
    if (!rules || !rules->is_array()) {
        error = fmt::format("no \"{}\" list", key);
        return false;
    }
    std::vector<SpawnMode> modes;
    for (const nlohmann::json& rule : *rules) {
        const std::optional<SpawnMode> mode =
            Ornath::Data::LevelJson::Element<SpawnMode>(rule, kSpawnModeNames);
        if (!mode) {
            error = fmt::format("\"{}\" holds an unknown rule {}", key, engine::json::Brief(rule));
            return false;
        }
        modes.push_back(*mode);
    }
    // The count must match exactly: with SlotCount at 3, a list of two or four valid rules is
    // refused.
    if (static_cast<int>(modes.size()) != SpawnRulesSO::SlotCount) {
        error = fmt::format("\"{}\" holds {} rules, not {}", key, modes.size(), SpawnRulesSO::SlotCount);
        return false;
    }
    out = std::move(modes);
    return true;
}

}  // namespace

engine::Result<SpawnRulesSO> SpawnRulesSO::Load(std::string_view resourcePath) {
    const std::optional<std::string> text = engine::Resources::LoadText(resourcePath);
    if (!text) return engine::Result<SpawnRulesSO>::Error(fmt::format("no spawn rules at {}", resourcePath));
    auto parsed = Parse(*text);
    if (!parsed)
        return engine::Result<SpawnRulesSO>::Error(fmt::format("{}: {}", resourcePath, parsed.error()));
    return parsed;
}

engine::Result<SpawnRulesSO> SpawnRulesSO::Parse(std::string_view text) {
    const std::optional<nlohmann::json> doc = engine::json::Parse(text);
    if (!doc || !doc->is_object()) return engine::Result<SpawnRulesSO>::Error("not a JSON object");
    SpawnRulesSO rules;
    std::string error;
    // The || chain stops at the first bad list, so its message is not overwritten by a later one.
    if (!ReadRules(*doc, "_spawnModeEarly", rules._spawnModeEarly, error) ||
        !ReadRules(*doc, "_spawnModeNormal", rules._spawnModeNormal, error) ||
        !ReadRules(*doc, "_spawnModePlaceable", rules._spawnModePlaceable, error))
        return engine::Result<SpawnRulesSO>::Error(error);
    return engine::Result<SpawnRulesSO>::Ok(std::move(rules));
}
