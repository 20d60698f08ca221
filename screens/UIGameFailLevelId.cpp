/*
 * Writes the level label at each OnLevelFail, listening only while enabled.
 */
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
    if (!text || !_saveManager || !_gameManager) return;
    // Tested before the stored level is read, because that number says nothing about a game in
    // this mode.
    if (_gameManager->GameMode() == ::GameMode::Sudoku) {
        Orvo::Language::LanguageLabel::Show(*text, EndlessModeKey);
        return;
    }
    const int levelId = _saveManager->Save().LastPlayLevelId;
    // Example: 12 shows LevelKey with "12" in place of the star, while 0 or -1 takes the other
    // branch and no number appears.
    if (levelId >= 1) {
        Orvo::Language::LanguageLabel::Show(*text, LevelKey, std::to_string(levelId));
    } else {
        Orvo::Language::LanguageLabel::Show(*text, "");
    }
}
