#include "screens/UICoinCounter.h"

#include <string>

#include "foundation/AudioManager.h"
#include "gameplay/GameManager.h"

void UICoinCounter::OnEnable() {
    _saveManager = &SaveManager::Instance();
    _saveManager->OnSaveUpdated.Add(this, &UICoinCounter::Refresh);
}

void UICoinCounter::OnDisable() {
    if (SaveManager* save = _saveManager.Get()) save->OnSaveUpdated.Remove(this, &UICoinCounter::Refresh);
}

void UICoinCounter::Refresh() {
    SaveManager* save = _saveManager.Get();
    engine::Text* text = _countText.Get();
    if (!save || !text) return;
    text->text = std::to_string(save->Save().CoinCount().Value());
}

void UICoinCounter::OnAddCoinClick() {
    AudioManager::Instance().PlaySound(SoundId::ButtonClickOpen);
    GameManager::Instance().CallStoreMenu();
}
