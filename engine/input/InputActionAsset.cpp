/*
 * Builds a set of action maps from JSON text and finds maps and actions in it by name. Parsing is
 * lenient: only text that is not a JSON object makes it fail, while a faulty map, action or
 * binding is dropped or defaulted so that the rest still loads. Load adds reading from resources
 * in front of the parser, and later lookups search the maps in the order they were added.
 */
#include "engine/input/InputActionAsset.h"

#include <array>
#include <utility>

#include "engine/resources/Resources.h"
#include "engine/util/Json.h"
#include "engine/util/Log.h"

namespace engine {

namespace {

constexpr std::array<std::pair<InputActionType, std::string_view>, 3> kTypeNames{{
    {InputActionType::Button, "Button"},
    {InputActionType::Value, "Value"},
    {InputActionType::PassThrough, "PassThrough"},
}};

void ReadAction(InputActionMap& map, const nlohmann::json& node) {
    std::string name;
    if (!json::Read(node, "name", name) || name.empty()) {
        Log::Warning("input map '{}': an action without a name is skipped", map.Name());
        return;
    }
    InputActionType type = InputActionType::Button;
    // Testing for the member first separates a missing type, which silently means Button, from an
    // unknown one, which also logs a warning.
    if (json::Member(node, "type") && !json::ReadEnum(node, "type", type, kTypeNames)) {
        Log::Warning("input action '{}': unknown type, read as Button", name);
    }
    std::vector<std::string> bindings;
    json::Read(node, "bindings", bindings);
    // The action is added before its bindings are tried, so one with no usable binding still
    // exists and can be found, but its control stays None and it raises nothing.
    InputAction& action = map.AddAction(std::move(name), type);
    for (const std::string& b : bindings) action.AddBinding(b);
}

}  // namespace

Result<std::unique_ptr<InputActionAsset>> InputActionAsset::FromJson(std::string_view text) {
    const std::optional<nlohmann::json> doc = json::Parse(text);
    if (!doc || !doc->is_object())
        return Result<std::unique_ptr<InputActionAsset>>::Error("input actions: not a JSON object");
    std::string name;
    json::Read(*doc, "name", name);
    // The name is copied, not moved, because the warnings below still print it.
    auto asset = std::make_unique<InputActionAsset>(name);

    if (const nlohmann::json* schemes = json::Member(*doc, "controlSchemes");
        schemes && schemes->is_array()) {
        for (const nlohmann::json& s : *schemes) {
            std::string schemeName;
            // Only the scheme's name is kept; an entry without one is passed over without a
            // warning.
            if (json::Read(s, "name", schemeName)) asset->_controlSchemes.push_back(std::move(schemeName));
        }
    }
    if (const nlohmann::json* maps = json::Member(*doc, "maps"); maps && maps->is_array()) {
        for (const nlohmann::json& m : *maps) {
            std::string mapName;
            if (!json::Read(m, "name", mapName) || mapName.empty()) {
                Log::Warning("input actions '{}': a map without a name is skipped", name);
                continue;
            }
            // Checks against the maps added so far in this loop. For "UI", "Play", "UI" the third
            // entry is dropped together with its actions; they are not merged into the first.
            if (asset->FindActionMap(mapName)) {
                Log::Warning("input actions '{}': map '{}' listed twice; the second is skipped", name,
                             mapName);
                continue;
            }
            InputActionMap& map = asset->AddActionMap(std::move(mapName));
            if (const nlohmann::json* actions = json::Member(m, "actions"); actions && actions->is_array()) {
                for (const nlohmann::json& a : *actions) ReadAction(map, a);
            }
        }
    }
    return Result<std::unique_ptr<InputActionAsset>>::Ok(std::move(asset));
}

Result<std::unique_ptr<InputActionAsset>> InputActionAsset::Load(std::string_view resourcePath) {
    const std::optional<std::string> text = Resources::LoadText(resourcePath);
    if (!text) {
        return Result<std::unique_ptr<InputActionAsset>>::Error("input actions: no resource '" +
                                                                std::string(resourcePath) + "'");
    }
    auto result = FromJson(*text);
    if (!result) {
        // Adds the path to the parser's message, which does not know it, giving "input actions:
        // not a JSON object ('some/path')".
        return Result<std::unique_ptr<InputActionAsset>>::Error(result.error() + " ('" +
                                                                std::string(resourcePath) + "')");
    }
    return result;
}

InputActionMap& InputActionAsset::AddActionMap(std::string name) {
    // Each map has its own allocation, so the returned reference and the map pointers held by
    // actions stay valid when the vector grows. Duplicate names are not checked here;
    // FindActionMap would return the earlier one.
    _maps.push_back(std::make_unique<InputActionMap>(std::move(name)));
    return *_maps.back();
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view name) const {
    for (const auto& m : _maps) {
        if (m->Name() == name) return m.get();
    }
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrPath) const {
    const size_t slash = nameOrPath.find('/');
    // Only the first slash splits: "Play/Fire" looks for "Fire" in map "Play", and "A/B/C" for
    // "B/C" in map "A". If the named map or its action is missing, the other maps are not tried.
    if (slash != std::string_view::npos) {
        InputActionMap* map = FindActionMap(nameOrPath.substr(0, slash));
        return map ? map->FindAction(nameOrPath.substr(slash + 1)) : nullptr;
    }
    // Without a slash the first map that has the action wins, so a name used in several maps needs
    // the full path to reach the later ones.
    for (const auto& m : _maps) {
        if (InputAction* a = m->FindAction(nameOrPath)) return a;
    }
    return nullptr;
}

void InputActionAsset::Enable() {
    // Maps are enabled in the order they were added, which for a parsed asset is the order in the
    // JSON.
    for (const auto& m : _maps) m->Enable();
}

void InputActionAsset::Disable() {
    for (const auto& m : _maps) m->Disable();
}

}  // namespace engine
