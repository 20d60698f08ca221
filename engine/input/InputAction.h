#pragma once
// A named action bound to a control of the primary pointer.
//
// Press-bound actions (a button): the press raises `started` and then `performed`, the release raises
// `canceled`. Each press is delivered once and each delivered press gets exactly one `canceled`: disabling
// an action in the middle of a press cancels it at once (so a drag never hangs), and enabling an action
// while the pointer is already down delivers nothing until the next press.
// Position-bound actions (a value of two floats): every change of the position raises `performed`, pressed
// or not. Within one frame the position actions of a map fire before its press and release, so a release
// handler that reads the position reads where the pointer let go.
// Values are tracked while disabled too, so ReadValue is current the moment an action is enabled.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "engine/input/PointerFrame.h"

namespace engine {

class InputActionMap;

enum class InputActionType { Button, Value, PassThrough };
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };
enum class PointerControl { None, Press, Position };

class InputAction {
public:
    struct CallbackContext {
        const InputAction* action = nullptr;
        InputActionPhase phase = InputActionPhase::Waiting;
        double time = 0;  // unscaled seconds since start
        template <class T>
        T ReadValue() const;
        bool ReadValueAsButton() const;
    };

    InputAction(std::string name, InputActionType type, InputActionMap& map);
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& Name() const { return _name; }
    InputActionType Type() const { return _type; }
    InputActionMap& ActionMap() const { return *_map; }

    // Binds a control path: "pointer/press", "touch/press" or "mouse/leftButton" (the press), and
    // "pointer/position", "touch/position" or "mouse/position" (the position); case does not matter. Touch
    // and mouse are the same primary pointer here, so several paths of one control bind it once. False (and
    // a warning) for an unknown path or a second control kind.
    bool AddBinding(std::string_view path);
    const std::vector<std::string>& Bindings() const { return _bindings; }
    PointerControl Control() const { return _control; }
    static PointerControl ControlOf(std::string_view path);

    void Enable();
    void Disable();
    bool enabled() const { return _enabled; }
    InputActionPhase phase() const;

    // Vector2 for a position action; float (0 or 1) and bool for a press action. Other pairings read zero.
    template <class T>
    T ReadValue() const;
    bool IsPressed() const { return _control == PointerControl::Press && _pressed; }
    bool WasPressedThisFrame() const { return _pressedFrame != 0 && _pressedFrame == _frame; }
    bool WasReleasedThisFrame() const { return _releasedFrame != 0 && _releasedFrame == _frame; }
    bool WasPerformedThisFrame() const { return _performedFrame != 0 && _performedFrame == _frame; }

    Event<const CallbackContext&> started;
    Event<const CallbackContext&> performed;
    Event<const CallbackContext&> canceled;

private:
    friend class InputActionMap;
    // Takes the frame's values, without events.
    void Observe(const PointerFrame& frame);
    void Raise(Event<const CallbackContext&>& event, InputActionPhase phase, double time);
    // The events of one frame, split so the map can order them. The map checks its own survival between
    // calls; FirePress checks it between its two events.
    void FirePosition(const PointerFrame& frame);
    void FirePress(const PointerFrame& frame);
    void FireRelease(const PointerFrame& frame);

    std::string _name;
    InputActionType _type;
    InputActionMap* _map;  // the owner; an action never outlives its map
    std::vector<std::string> _bindings;
    PointerControl _control = PointerControl::None;
    bool _enabled = false;
    bool _inProgress = false;  // a press was delivered and not yet canceled
    bool _pressed = false;
    Vector2 _position;
    double _time = 0;
    uint64_t _frame = 0;
    uint64_t _pressedFrame = 0;
    uint64_t _releasedFrame = 0;
    uint64_t _performedFrame = 0;
};

template <>
Vector2 InputAction::ReadValue<Vector2>() const;
template <>
float InputAction::ReadValue<float>() const;
template <>
bool InputAction::ReadValue<bool>() const;

template <class T>
T InputAction::CallbackContext::ReadValue() const {
    return action ? action->ReadValue<T>() : T{};
}

}  // namespace engine
