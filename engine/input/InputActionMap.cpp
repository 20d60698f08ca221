/*
 * Passes pointer frames to a map's actions through a small listener that the pointer system holds
 * weakly. AttachTo registers the listener; from then on PointerInput calls it once per sampled
 * frame and it forwards to Deliver. Handlers run in the middle of the loops here and may destroy
 * the map, so the loops that can set them off keep a weak copy of _alive and return as soon as it
 * has expired.
 */
#include "engine/input/InputActionMap.h"

#include "engine/core/Engine.h"
#include "engine/input/PointerInput.h"
#include "engine/util/Log.h"

namespace engine {

// A separate object, so PointerInput can hold it weakly whatever owns the map itself. Once
// detached it ignores frames.
class InputActionMap::Listener final : public IPointerFrameListener {
public:
    explicit Listener(InputActionMap& map) : _map(&map) {}
    void OnPointerFrame(const PointerFrame& frame) override {
        if (_map) _map->Deliver(frame);
    }
    void Detach() { _map = nullptr; }

private:
    InputActionMap* _map;
};

InputActionMap::InputActionMap(std::string name)
    : _name(std::move(name)), _listener(std::make_shared<Listener>(*this)) {}

InputActionMap::~InputActionMap() {
    // PointerInput holds the listener weakly; a frame being delivered right now keeps it alive but finds
    // it detached.
    _listener->Detach();
}

InputAction& InputActionMap::AddAction(std::string name, InputActionType type,
                                       const std::vector<std::string_view>& bindings) {
    // For a name already present, the type and bindings passed in are dropped and the first action
    // keeps its own.
    if (InputAction* existing = FindAction(name)) {
        Log::Warning("input action map '{}': action '{}' added twice", _name, name);
        return *existing;
    }
    // Each action is its own heap object, so references handed out earlier stay valid when the
    // vector grows.
    _actions.push_back(std::make_unique<InputAction>(std::move(name), type, *this));
    InputAction& action = *_actions.back();
    for (std::string_view b : bindings) action.AddBinding(b);
    return action;
}

InputAction* InputActionMap::FindAction(std::string_view name) const {
    for (const auto& a : _actions) {
        if (a->Name() == name) return a.get();
    }
    return nullptr;
}

void InputActionMap::Enable() {
    for (size_t i = 0; i < _actions.size(); ++i) _actions[i]->Enable();
}

void InputActionMap::Disable() {
    // Disabling may cancel a press, whose handler may destroy the map.
    const std::weak_ptr<void> alive = _alive;
    for (size_t i = 0; i < _actions.size(); ++i) {
        _actions[i]->Disable();
        // _actions died with the map, so even the loop condition must not be evaluated again.
        if (alive.expired()) return;
    }
}

bool InputActionMap::enabled() const {
    for (const auto& a : _actions) {
        if (a->enabled()) return true;
    }
    return false;
}

void InputActionMap::AttachTo(PointerInput& pointer) {
    // AddListener ignores a listener it already holds, so attaching twice to one pointer does not
    // deliver frames twice.
    pointer.AddListener(_listener);
    _attachedTo = pointer.AliveToken();
    // Start from the pointer as it is, so the first frame's edges are real ones.
    for (const auto& a : _actions) a->Observe(pointer.Frame());
}

void InputActionMap::EnsureAttached() {
    // The token expires with the pointer system, so a map that outlived its engine attaches again
    // to the current one.
    if (IsAttached()) return;
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) {
        Log::WarningOnce(
            "InputActionMap.noEngine",
            "input action map '" + _name + "' enabled without an engine: it receives no pointer");
        return;
    }
    AttachTo(engine->System<PointerInput>());
}

void InputActionMap::Deliver(const PointerFrame& frame) {
    // All actions take in the frame before the first handler runs.
    for (const auto& a : _actions) a->Observe(frame);
    const std::weak_ptr<void> alive = _alive;
    // Index loops: a handler may add actions to the map.
    for (size_t i = 0; i < _actions.size(); ++i) {
        _actions[i]->FirePosition(frame);
        if (alive.expired()) return;
    }
    // With actions A and B the order is press A, press B, then release A, release B.
    for (size_t i = 0; i < _actions.size(); ++i) {
        _actions[i]->FirePress(frame);
        if (alive.expired()) return;
    }
    for (size_t i = 0; i < _actions.size(); ++i) {
        _actions[i]->FireRelease(frame);
        if (alive.expired()) return;
    }
}

}  // namespace engine
