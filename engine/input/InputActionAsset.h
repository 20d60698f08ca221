#pragma once
// A set of action maps described in JSON (the game's "GameInput" lives in assets/config/GameInput.json):
//
//   { "name": "GameInput",
//     "controlSchemes": [ { "name": "TouchOrMouse", "devices": ["Touchscreen", "Mouse"] } ],
//     "maps": [ { "name": "Gameplay",
//                 "actions": [ { "name": "Touch", "type": "PassThrough",
//                                "bindings": ["touch/press", "mouse/leftButton"] }, ... ] } ] }
//
// "type" is Button, Value or PassThrough (default Button); binding paths are those of InputAction. Maps and
// actions start disabled. A member of the wrong kind, an unknown binding or a nameless entry is skipped with
// a warning; only text that is not a JSON object at all fails.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputActionMap.h"
#include "engine/util/Result.h"

namespace engine {

class InputActionAsset {
public:
    explicit InputActionAsset(std::string name) : _name(std::move(name)) {}
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    static Result<std::unique_ptr<InputActionAsset>> FromJson(std::string_view text);
    // Reads a resource by path without extension, e.g. "config/GameInput".
    static Result<std::unique_ptr<InputActionAsset>> Load(std::string_view resourcePath);

    const std::string& Name() const { return _name; }
    const std::vector<std::string>& ControlSchemes() const { return _controlSchemes; }
    const std::vector<std::unique_ptr<InputActionMap>>& ActionMaps() const { return _maps; }

    InputActionMap& AddActionMap(std::string name);
    InputActionMap* FindActionMap(std::string_view name) const;
    // "Map/Action", or a bare action name searched in every map.
    InputAction* FindAction(std::string_view nameOrPath) const;

    void Enable();
    void Disable();

private:
    std::string _name;
    std::vector<std::string> _controlSchemes;
    std::vector<std::unique_ptr<InputActionMap>> _maps;
};

}  // namespace engine
