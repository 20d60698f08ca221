#pragma once
// Turns the primary pointer into UI pointer events (an IEngineSystem of the input phase). Each frame it takes
// the pointer from PointerInput (sampling it if that has not happened yet this frame, so pointer actions
// always fire first), hit-tests the UI with UIRaycaster and delivers, to handlers found on the front-most hit
// or bubbling up to its parents:
// - press: pointer-down; the object taking it (or, without a down handler, the first click handler) becomes
//   pointerPress, and the first drag handler becomes pointerDrag; pointer-enter to the hit and its parents;
// - while pressed: once the pointer is DragThreshold() units from the press point, begin-drag on pointerDrag
//   (when pointerDrag is not the pressed object, that one gets pointer-up and loses the click); then drag
//   on every move;
// - release: pointer-up on pointerPress, click when the release is over the same click handler, end-drag
//   when dragging, then pointer-exit.
// Hover is not tracked while the pointer is up (a touch screen has none).
#include <cstdint>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/UICanvasWalker.h"

namespace engine {

class Engine;
class PointerInput;

class EventSystem final : public IEngineSystem {
public:
    static constexpr float kDefaultDragThreshold = 10;

    explicit EventSystem(Engine& engine);

    void Tick(FramePhase phase, const TimeState& time) override;
    void Shutdown() override;

    // Disabling ends a press or drag in progress (pointer-up and end-drag, no click) and stops all events.
    void SetEnabled(bool enabled);
    bool enabled() const { return _enabled; }

    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float units) { _dragThreshold = units; }

    // Whether the pointer was over a UI graphic that catches hits, as of this frame's input phase.
    bool IsPointerOverGameObject() const;
    // The front-most object under the pointer this frame, or null.
    GameObject* CurrentHit() const;
    // Everything under the pointer this frame, front to back.
    const std::vector<RaycastResult>& CurrentHits() const { return _hits; }
    const PointerEventData& PointerData() const { return _data; }
    // Presses that reached a handler (a pointer-down, click or drag handler on the hit or above it) since
    // the start: the moment a game first answers a touch.
    uint64_t PressesHandled() const { return _pressesHandled; }

private:
    void Process();
    void ProcessPress();
    void ProcessMove();
    void ProcessRelease();
    void UpdateEnter(GameObject* target);
    void EndPress(bool allowClick);

    Engine& _engine;
    PointerInput& _pointer;
    bool _enabled = true;
    float _dragThreshold = kDefaultDragThreshold;
    std::vector<UICanvasWalker::Entry> _order;
    std::vector<RaycastResult> _hits;
    PointerEventData _data;
    Vector2 _lastPosition;
    uint64_t _pressesHandled = 0;
};

}  // namespace engine
