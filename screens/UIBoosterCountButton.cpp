/*
 * Listens for save updates while enabled and, on each one, chooses between price icon and count by
 * what the subclass's Count returns.
 */
#include "screens/UIBoosterCountButton.h"

#include <string>

void UIBoosterCountButton::OnEnable() {
    _saveManager = &SaveManager::Instance();
    _saveManager->OnSaveUpdated.Add(this, &UIBoosterCountButton::OnSaveUpdated);
}

void UIBoosterCountButton::OnDisable() {
    if (SaveManager* save = _saveManager.Get())
        save->OnSaveUpdated.Remove(this, &UIBoosterCountButton::OnSaveUpdated);
}

void UIBoosterCountButton::OnSaveUpdated() {
    SaveManager* save = _saveManager.Get();
    if (!save) return;
    const int count = Count(save->Save());
    // Zero and negative counts both show the price; a count of 3 hides it and writes "3".
    const bool none = count <= 0;
    if (engine::GameObject* price = _priceIcon.Get()) price->SetActive(none);
    if (engine::GameObject* icon = _remaingCountIcon.Get()) icon->SetActive(!none);
    if (none) return;
    if (engine::Text* text = _remainingCountText.Get()) text->text = std::to_string(count);
}
