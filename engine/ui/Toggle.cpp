/*
 * Keeps the mark's alpha in step with a stored flag, which a click flips; the event is raised
 * after flag and mark are updated.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    // Setting the current state again raises no event.
    if (_isOn == on) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    RefreshMark();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    RefreshMark();
}

void Toggle::OnPointerClick(const PointerEventData& /*eventData*/) {
    if (!IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::RefreshMark() {
    if (Graphic* g = graphic.Get()) g->tint.a = _isOn ? 1.f : 0.f;
}

}  // namespace engine
