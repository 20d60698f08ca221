/*
 * Shows one of two icons by whether the save says today's free draw was taken, asking once on
 * enable and again at each OnSaveUpdated until disabled.
 */
#include "screens/UIFreeButton.h"

#include "data/SaveManager.h"

void UIFreeButton::OnEnable() {
    _saveManager = &SaveManager::Instance();
    _saveManager->OnSaveUpdated.Add(this, &UIFreeButton::OnSaveUpdated);
    OnSaveUpdated();
}

void UIFreeButton::OnDisable() {
    if (SaveManager* save = _saveManager.Get())
        save->OnSaveUpdated.Remove(this, &UIFreeButton::OnSaveUpdated);
}

void UIFreeButton::OnSaveUpdated() {
    if (SaveManager* save = _saveManager.Get()) SetFree(!save->IsGotDailyFreeDrawToday());
}

// The icons are exact opposites, and either handle may be empty.
void UIFreeButton::SetFree(bool free) {
    if (engine::GameObject* icon = _freeIcon.Get()) icon->SetActive(free);
    if (engine::GameObject* icon = _videoIcon.Get()) icon->SetActive(!free);
}
