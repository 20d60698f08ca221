/*
 * Shows the arrow's state by keeping one of two objects active. The state is stored nowhere else:
 * IsValid reads it back from the first object, and answers false without it.
 */
#include "screens/UILevelSwitchPageButton.h"

void UILevelSwitchPageButton::Awake() {
    _button = GetComponent<engine::Button>();
}

void UILevelSwitchPageButton::SwitchToValid() {
    if (engine::GameObject* valid = _valid.Get()) valid->SetActive(true);
    if (engine::GameObject* invalid = _invalid.Get()) invalid->SetActive(false);
}

void UILevelSwitchPageButton::SwitchToInvalid() {
    if (engine::GameObject* valid = _valid.Get()) valid->SetActive(false);
    if (engine::GameObject* invalid = _invalid.Get()) invalid->SetActive(true);
}

bool UILevelSwitchPageButton::IsValid() const {
    const engine::GameObject* valid = _valid.Get();
    return valid && valid->activeSelf();
}
