#include "screens/UIGameFailLevelId.h"

#include <string>

#include "foundation/LanguageLabel.h"
#include "gameplay/GameManager.h"

void UIGameFailLevelId::Awake() {
    _text = GetComponent<engine::Text>();
}

void UIGameFailLevelId::OnEnable() {
    _gameManager = &GameManager::Instance();
    _saveManager = &SaveManager::Instance();
    _gameManager->OnLevelFail.Add(this, &UIGameFailLevelId::Refresh);
}

void UIGameFailLevelId::OnDisable() {
    if (GameManager* game = _gameManager.Get()) game->OnLevelFail.Remove(this, &UIGameFailLevelId::Refresh);
}

void UIGameFailLevelId::Refresh(GameOverType /*type*/) {
    engine::Text* text = _text.Get();
    SaveManager* save = _saveManager.Get();
    if (!text || !save) return;
    Orvo::Language::LanguageLabel::Show(*text, "LEVEL *", std::to_string(save->Save().LastPlayLevelId));
}
