#include "screens/UIGameFailLevelId.h"

#include "foundation/LanguageManager.h"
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
    if (!text || !_saveManager || !_gameManager) return;
    text->text = LabelText();
}

std::string UIGameFailLevelId::LabelText() const {
    if (_gameManager->GameMode() == ::GameMode::Sudoku) {
        return Orvo::Language::LanguageManager::Instance().GetTextByKey(EndlessModeKey);
    }
    const int levelId = _saveManager->Save().LastPlayLevelId;
    return levelId >= 1 ? LevelPrefix + std::to_string(levelId) : std::string();
}
