/*
 * Turns pointer events and the interactable checks into one of four states and writes that state's
 * colour into the target graphic's tint. The pointer handlers keep two flags and refresh at once.
 * LateUpdate refreshes again, so changes that arrive without an event, such as a canvas group
 * above being switched off, still show.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroupChain.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroupChain::Interactable(gameObject());
}

Selectable::SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    // Both flags are needed: a press dragged off the control shows Normal, and shows Pressed again
    // if the pointer returns before release.
    if (_pointerDown && _pointerInside) return SelectionState::Pressed;
    if (_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    RefreshTransition();
}

void Selectable::OnDisable() {
    // Cleared so that a control enabled again does not start with an old press or hover.
    _pointerDown = false;
    _pointerInside = false;
    // A disabled control leaves its graphic as the designer made it.
    if (transition == Transition::ColorTint) {
        if (Graphic* g = targetGraphic.Get()) g->tint = Color::White();
    }
}

void Selectable::LateUpdate() {
    RefreshTransition();
}

void Selectable::RefreshTransition() {
    if (transition != Transition::ColorTint) return;
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    Color c = colors.normalColor;
    switch (CurrentSelectionState()) {
        case SelectionState::Normal:
            c = colors.normalColor;
            break;
        case SelectionState::Highlighted:
            c = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = colors.pressedColor;
            break;
        case SelectionState::Disabled:
            c = colors.disabledColor;
            break;
    }
    const float m = colors.colorMultiplier;
    // Only the top is capped: with a multiplier of 2, 0.78 becomes 1, not 1.56. Alpha is scaled
    // too.
    g->tint = {std::min(1.f, c.r * m), std::min(1.f, c.g * m), std::min(1.f, c.b * m),
               std::min(1.f, c.a * m)};
}

void Selectable::OnPointerDown(const PointerEventData& /*eventData*/) {
    // Only the press depends on being interactable; release, enter and exit are always tracked, so
    // the flags stay right while interaction is off.
    if (!IsInteractable()) return;
    _pointerDown = true;
    RefreshTransition();
}

void Selectable::OnPointerUp(const PointerEventData& /*eventData*/) {
    _pointerDown = false;
    RefreshTransition();
}

void Selectable::OnPointerEnter(const PointerEventData& /*eventData*/) {
    _pointerInside = true;
    RefreshTransition();
}

void Selectable::OnPointerExit(const PointerEventData& /*eventData*/) {
    _pointerInside = false;
    RefreshTransition();
}

}  // namespace engine
