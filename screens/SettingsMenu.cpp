/*
 * Flips a flag and applies it to the object's active state.
 */
#include "screens/SettingsMenu.h"

#include "engine/core/GameObject.h"

void SettingsMenu::ToggleActive() {
    _active = !_active;
    gameObject().SetActive(_active);
}
