/*
 * Turns sampled pointer frames into started, performed and canceled events for one named action.
 * Observe stores a frame's values whether or not the action is enabled; the Fire methods then test
 * the enabled flag and control kind, stamp the frame number and raise events. The _inProgress flag
 * pairs each delivered press with one cancel, sent by either FireRelease or Disable.
 */
#include "engine/input/InputAction.h"

#include <array>
#include <memory>
#include <utility>

#include "engine/input/InputActionMap.h"
#include "engine/util/Json.h"
#include "engine/util/Log.h"

namespace engine {

namespace {
struct KnownPath {
    std::string_view path;
    PointerControl control;
};
constexpr std::array<KnownPath, 6> kPaths{{
    {"pointer/press", PointerControl::Press},
    {"touch/press", PointerControl::Press},
    {"mouse/leftButton", PointerControl::Press},
    {"pointer/position", PointerControl::Position},
    {"touch/position", PointerControl::Position},
    {"mouse/position", PointerControl::Position},
}};
}  // namespace

InputAction::InputAction(std::string name, InputActionType type, InputActionMap& map)
    : _name(std::move(name)), _type(type), _map(&map) {}

PointerControl InputAction::ControlOf(std::string_view path) {
    for (const KnownPath& k : kPaths) {
        if (json::EqualsIgnoringAsciiCase(k.path, path)) return k.control;
    }
    return PointerControl::None;
}

bool InputAction::AddBinding(std::string_view path) {
    const PointerControl control = ControlOf(path);
    if (control == PointerControl::None) {
        Log::Warning("input action '{}': unknown binding '{}' ignored", _name, path);
        return false;
    }
    // The first accepted path fixes the control kind. After "pointer/press", "touch/press" is
    // added to the list, while "mouse/position" is refused and the action stays a press action.
    if (_control != PointerControl::None && _control != control) {
        Log::Warning("input action '{}': binding '{}' is another kind of control than the first; ignored",
                     _name, path);
        return false;
    }
    _control = control;
    _bindings.emplace_back(path);
    return true;
}

void InputAction::Enable() {
    if (_enabled) return;
    _enabled = true;
    // A press already under way is not picked up, because FirePress waits for a frame with
    // pressedThisFrame set.
    _map->EnsureAttached();
}

void InputAction::Disable() {
    if (!_enabled) return;
    _enabled = false;
    if (_inProgress) {
        // Cleared before the event, so a handler that calls Disable again returns early and no
        // second cancel follows. With no frame at hand, the last observed time is reported.
        _inProgress = false;
        Raise(canceled, InputActionPhase::Canceled, _time);
    }
}

InputActionPhase InputAction::phase() const {
    if (!_enabled) return InputActionPhase::Disabled;
    // Started and Canceled appear only in callback contexts. A position action never sets
    // _inProgress, so it reads Waiting while enabled, and a press action reads Performed even
    // inside its started handlers.
    return _inProgress ? InputActionPhase::Performed : InputActionPhase::Waiting;
}

template <>
Vector2 InputAction::ReadValue<Vector2>() const {
    return _control == PointerControl::Position ? _position : Vector2{};
}
template <>
float InputAction::ReadValue<float>() const {
    return IsPressed() ? 1.f : 0.f;
}
template <>
bool InputAction::ReadValue<bool>() const {
    return IsPressed();
}

bool InputAction::CallbackContext::ReadValueAsButton() const {
    return action && action->IsPressed();
}

void InputAction::Observe(const PointerFrame& frame) {
    // The Was...ThisFrame queries compare their stamps with this number: a press stamped in frame
    // 12 stops counting once frame 13 is observed.
    _frame = frame.frame;
    _time = frame.time;
    _pressed = frame.pressed;
    _position = frame.position;
}

void InputAction::Raise(Event<const CallbackContext&>& event, InputActionPhase phase, double time) {
    // The context lives on this stack frame, so a handler must copy what it wants to keep.
    CallbackContext ctx;
    ctx.action = this;
    ctx.phase = phase;
    ctx.time = time;
    event.Invoke(ctx);
}

void InputAction::FirePosition(const PointerFrame& frame) {
    if (!_enabled || _control != PointerControl::Position || !frame.moved) return;
    _performedFrame = frame.frame;
    Raise(performed, InputActionPhase::Performed, frame.time);
}

void InputAction::FirePress(const PointerFrame& frame) {
    if (!_enabled || _control != PointerControl::Press || !frame.pressedThisFrame) return;
    // Stamped before any event, so handlers that poll WasPressedThisFrame already read true.
    _pressedFrame = frame.frame;
    _performedFrame = frame.frame;
    _inProgress = true;
    // Taken before the event because members may not be read once the map is gone; expired() is
    // therefore also the first test below.
    const std::weak_ptr<void> mapAlive = _map->AliveToken();
    Raise(started, InputActionPhase::Started, frame.time);
    // A started handler may have torn the map (and this action) down, or disabled the action, which
    // canceled the press already.
    if (mapAlive.expired() || !_enabled || !_inProgress) return;
    Raise(performed, InputActionPhase::Performed, frame.time);
}

void InputAction::FireRelease(const PointerFrame& frame) {
    if (!_enabled || _control != PointerControl::Press || !frame.releasedThisFrame) return;
    // Stamped even when no press was delivered: an action enabled while the pointer was down
    // reports the release by polling but raises no canceled.
    _releasedFrame = frame.frame;
    if (!_inProgress) return;
    _inProgress = false;
    Raise(canceled, InputActionPhase::Canceled, frame.time);
}

}  // namespace engine
