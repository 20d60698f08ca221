#pragma once
// A named set of pointer actions switched on and off together (the game's "Gameplay" map). The map listens
// to its engine's PointerInput from the first time one of its actions is enabled (or from AttachTo), and
// delivers each frame to its actions: first every position action, then every press and release, each
// group in the order the actions were added. A handler may disable the map, enable it, or destroy it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"

namespace engine {

class PointerInput;

class InputActionMap {
public:
    explicit InputActionMap(std::string name);
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;
    ~InputActionMap();

    const std::string& Name() const { return _name; }

    // A new action, disabled. An action of an existing name is returned as it is (with a warning).
    InputAction& AddAction(std::string name, InputActionType type,
                           const std::vector<std::string_view>& bindings = {});
    InputAction* FindAction(std::string_view name) const;
    const std::vector<std::unique_ptr<InputAction>>& Actions() const { return _actions; }

    void Enable();
    void Disable();
    // True while any of its actions is enabled.
    bool enabled() const;

    // Listens to this pointer from now on (instead of the current engine's).
    void AttachTo(PointerInput& pointer);
    // Attaches to the current engine's pointer unless attached to a live one already.
    void EnsureAttached();
    bool IsAttached() const { return !_attachedTo.expired(); }

    // Expires when the map is destroyed; lets event delivery notice a handler that tore it down.
    std::weak_ptr<void> AliveToken() const { return _alive; }

private:
    class Listener;
    void Deliver(const PointerFrame& frame);

    std::string _name;
    std::vector<std::unique_ptr<InputAction>> _actions;
    std::shared_ptr<Listener> _listener;
    std::weak_ptr<void> _attachedTo;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace engine
