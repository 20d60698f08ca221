/*
 * The visible objects are the state: no separate locked or now flag is kept, so IsLocked reads the
 * button's interactable value and IsNow the marker's active one. Whatever changes those from
 * outside changes the answers too.
 */
#include "screens/UILevelButton.h"

#include <string>

namespace {

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

bool Shown(const engine::Handle<engine::GameObject>& object) {
    const engine::GameObject* o = object.Get();
    return o && o->activeSelf();
}

}  // namespace

void UILevelButton::Awake() {
    _button = GetComponent<engine::Button>();
}

engine::Button* UILevelButton::Button() const {
    if (engine::Button* button = _button.Get()) return button;
    // Looked up afresh while Awake has not yet filled the handle; the result is not stored.
    return GetComponent<engine::Button>();
}

bool UILevelButton::IsLocked() const {
    const engine::Button* button = Button();
    // A missing button counts as not locked, even after Lock has shown the lock icon.
    return button && !button->interactable;
}

bool UILevelButton::IsNow() const {
    return Shown(_nowIcon);
}

void UILevelButton::SetLevelNumber(int levelId) {
    if (engine::Text* label = _levelNumber.Get()) label->text = std::to_string(levelId);
}

void UILevelButton::Lock() {
    if (engine::Button* button = Button()) button->interactable = false;
    Show(_lockedIcon, true);
    // The whole text object is switched off, so a number set while locked is kept and appears on
    // Unlock.
    if (engine::Text* label = _levelNumber.Get()) label->gameObject().SetActive(false);
}

void UILevelButton::Unlock() {
    if (engine::Button* button = Button()) button->interactable = true;
    Show(_lockedIcon, false);
    if (engine::Text* label = _levelNumber.Get()) label->gameObject().SetActive(true);
}

void UILevelButton::SetNow() {
    Show(_nowIcon, true);
}

void UILevelButton::UnsetNow() {
    Show(_nowIcon, false);
}
