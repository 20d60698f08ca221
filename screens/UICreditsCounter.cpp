/*
 * Shows the save's Credits, rewriting the text at each save event while enabled; enabling alone
 * does not refresh it.
 */
#include "screens/UICreditsCounter.h"

#include <string>

#include "foundation/AudioManager.h"
#include "gameplay/GameManager.h"

void UICreditsCounter::OnEnable() {
    _saveManager = &SaveManager::Instance();
    _saveManager->OnSaveUpdated.Add(this, &UICreditsCounter::Refresh);
}

void UICreditsCounter::OnDisable() {
    // The save manager may be destroyed before this counter, and the handle is then empty, leaving
    // nothing to unsubscribe from.
    if (SaveManager* save = _saveManager.Get()) save->OnSaveUpdated.Remove(this, &UICreditsCounter::Refresh);
}

void UICreditsCounter::Refresh() {
    SaveManager* save = _saveManager.Get();
    engine::Text* text = _credtisCountText.Get();
    if (!save || !text) return;
    text->text = std::to_string(save->Save().Credits().Value());
}

void UICreditsCounter::OnAddCoinClick() {
    AudioManager::Instance().PlaySound(SoundId::ButtonClickOpen);
    GameManager::Instance().CallStoreMenu();
}
