/*
 * Runs one pointer through a press, move and release cycle per frame. Tick samples the pointer,
 * then Process hit-tests the UI into _hits and picks one step from the pointer state. The steps
 * share _data, which is also what handlers receive, so its fields are set before the calls that
 * expose them. Objects are held there as handles and looked up again after handler calls, because
 * a handler may destroy them.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UIRaycaster.h"

namespace engine {

namespace {
std::vector<GameObject*> ChainOf(GameObject* g) {
    std::vector<GameObject*> chain;
    for (; g; g = g->parent()) chain.push_back(g);
    return chain;
}
bool Contains(const std::vector<GameObject*>& chain, const GameObject* g) {
    return std::find(chain.begin(), chain.end(), g) != chain.end();
}
}  // namespace

EventSystem::EventSystem(Engine& engine) : _engine(engine), _pointer(engine.System<PointerInput>()) {}

// Sampling comes before the enabled check, so the pointer is still sampled while UI events are
// off.
void EventSystem::Tick(FramePhase phase, const TimeState& /*time*/) {
    if (phase != FramePhase::Input) return;
    _pointer.Sample();
    if (!_enabled) return;
    Process();
}

// Drops the state without telling handlers, unlike SetEnabled(false), which finishes the press
// first.
void EventSystem::Shutdown() {
    _data = PointerEventData{};
    _hits.clear();
    _order.clear();
}

void EventSystem::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    if (!enabled) {
        // The press ends before the exits go out, the same order as a normal release. _enabled
        // changes after both, so handlers called here still see the system as enabled.
        EndPress(false);
        UpdateEnter(nullptr);
        _hits.clear();
        _data.pointerCurrentRaycast.Reset();
    }
    _enabled = enabled;
}

bool EventSystem::IsPointerOverGameObject() const {
    return _enabled && CurrentHit() != nullptr;
}

// Skips hits whose object has died, so the answer can change within a frame once a handler
// destroys the front object.
GameObject* EventSystem::CurrentHit() const {
    for (const RaycastResult& r : _hits) {
        if (GameObject* g = r.gameObject.Get()) return g;
    }
    return nullptr;
}

void EventSystem::Process() {
    const PointerFrame& f = _pointer.Frame();
    UICanvasWalker::Collect(_engine.scene(), _order);
    UIRaycaster::RaycastAll(_order, f.position, _hits);
    _order.clear();  // the entries' graphics are only valid for this frame
    _data.pointerCurrentRaycast = CurrentHit();
    _data.position = f.position;

    // A press with no release seen (the pointer source changed, or events were off) starts over cleanly.
    if (f.pressedThisFrame && _data.pressed) EndPress(false);

    // The press branch wins its frame, so a press and release that fall within one frame are
    // delivered as a press now and a release on the next.
    if (f.pressedThisFrame) {
        ProcessPress();
    } else if (_data.pressed && f.pressed) {
        ProcessMove();
    } else if (_data.pressed && !f.pressed) {
        ProcessRelease();
    }
    // Stored last, because the move and release steps subtract the previous frame's position to
    // get the delta.
    _lastPosition = f.position;
}

void EventSystem::ProcessPress() {
    GameObject* hit = CurrentHit();
    _data.pressed = true;
    _data.delta = {};
    _data.pressPosition = _data.position;
    _data.dragging = false;
    _data.eligibleForClick = true;
    _data.rawPointerPress = hit;
    UpdateEnter(hit);

    GameObject* pressTarget = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(_data); });
    // Without a down handler the nearest click handler takes the press, so a control that handles
    // just clicks can still be matched on release.
    if (!pressTarget) pressTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    _data.pointerPress = pressTarget;
    // A down handler may have destroyed what was hit; the drag target is looked up from what is left.
    _data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(_data.rawPointerPress.Get());
    if (pressTarget || _data.pointerDrag) ++_pressesHandled;
}

void EventSystem::ProcessMove() {
    _data.delta = _data.position - _lastPosition;
    UpdateEnter(CurrentHit());
    GameObject* drag = _data.pointerDrag.Get();
    if (!drag) return;
    if (!_data.dragging) {
        // With the default threshold of 10, a press at (100, 100) moved to (106, 107) is about 9.2
        // units away and waits; at (106, 108) it is exactly 10 and the drag begins.
        if (Vector2::Distance(_data.position, _data.pressPosition) < _dragThreshold) return;
        _data.dragging = true;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(_data); });
        // When the same object takes both press and drag it stays eligible, so a release over it
        // still clicks after the drag.
        if (GameObject* press = _data.pointerPress.Get(); press != _data.pointerDrag.Get()) {
            if (press) {
                ExecuteEvents::Execute<IPointerUpHandler>(
                    press, [&](IPointerUpHandler& h) { h.OnPointerUp(_data); });
            }
            _data.eligibleForClick = false;
            _data.pointerPress.Reset();
        }
    }
    // On the frame a drag begins, this follows begin-drag with the same delta; a frame without
    // movement sends nothing.
    if (!(_data.delta == Vector2{})) {
        if (GameObject* d = _data.pointerDrag.Get()) {
            ExecuteEvents::Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(_data); });
        }
    }
}

void EventSystem::ProcessRelease() {
    _data.delta = _data.position - _lastPosition;
    EndPress(true);
    UpdateEnter(nullptr);
}

void EventSystem::EndPress(bool allowClick) {
    if (!_data.pressed) return;
    // Cleared before handlers run, so one that disables the event system re-enters here and
    // returns at once instead of sending pointer-up twice.
    _data.pressed = false;
    if (GameObject* press = _data.pointerPress.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(_data); });
    }
    if (allowClick && _data.eligibleForClick) {
        GameObject* press = _data.pointerPress.Get();
        // Compares handlers rather than graphics: pressing a button's label and releasing on its
        // background still clicks. If a child's down handler took the press and the click handler
        // is its parent, the two differ and no click is sent.
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(CurrentHit());
        if (press && press == clickHandler) {
            ExecuteEvents::Execute<IPointerClickHandler>(
                press, [&](IPointerClickHandler& h) { h.OnPointerClick(_data); });
        }
    }
    if (_data.dragging) {
        if (GameObject* drag = _data.pointerDrag.Get()) {
            ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(_data); });
        }
    }
    _data.dragging = false;
    _data.eligibleForClick = false;
    _data.pointerPress.Reset();
    _data.pointerDrag.Reset();
    _data.rawPointerPress.Reset();
}

void EventSystem::UpdateEnter(GameObject* target) {
    GameObject* previous = _data.pointerEnter.Get();
    if (previous == target) return;
    const std::vector<GameObject*> oldChain = ChainOf(previous);
    const std::vector<GameObject*> newChain = ChainOf(target);
    _data.pointerEnter = target;
    // Exits leaf first, up to (not including) the first common ancestor; enters likewise on the new chain.
    // Handles guard against handlers that destroy objects of the other chain.
    std::vector<Handle<GameObject>> exits, enters;
    // Moving between two children of one panel exits the first and enters the second; the panel
    // and its ancestors hear nothing. With a null target the new chain is empty, so the whole old
    // chain exits.
    for (GameObject* g : oldChain) {
        if (Contains(newChain, g)) break;
        exits.emplace_back(g);
    }
    for (GameObject* g : newChain) {
        if (Contains(oldChain, g)) break;
        enters.emplace_back(g);
    }
    for (const auto& h : exits) {
        ExecuteEvents::Execute<IPointerExitHandler>(h.Get(),
                                                    [&](IPointerExitHandler& x) { x.OnPointerExit(_data); });
    }
    for (const auto& h : enters) {
        ExecuteEvents::Execute<IPointerEnterHandler>(
            h.Get(), [&](IPointerEnterHandler& x) { x.OnPointerEnter(_data); });
    }
}

}  // namespace engine
