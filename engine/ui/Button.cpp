/*
 * Turns a delivered pointer click into onClick, provided the button is interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData& /*eventData*/) {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
