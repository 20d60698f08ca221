/*
 * Writes the last played level's number into its own text whenever the level-reward event fires,
 * subscribing only while enabled.
 */
#include "screens/UIRewardLevelId.h"

#include <string>

#include "data/SaveManager.h"
#include "foundation/LanguageLabel.h"
#include "gameplay/GameManager.h"

void UIRewardLevelId::Awake() {
    _text = GetComponent<engine::Text>();
}

void UIRewardLevelId::OnEnable() {
    _gameManager = &GameManager::Instance();
    _saveManager = &SaveManager::Instance();
    _gameManager->OnLevelReward.Add(this, &UIRewardLevelId::Refresh);
}

void UIRewardLevelId::OnDisable() {
    if (GameManager* game = _gameManager.Get()) game->OnLevelReward.Remove(this, &UIRewardLevelId::Refresh);
}

void UIRewardLevelId::Refresh() {
    engine::Text* text = _text.Get();
    const SaveManager* save = _saveManager.Get();
    // Both handles are checked, so a missing text or save leaves the label as it was. Level 12 is
    // passed as "12" beside the "Level *" pattern.
    if (text && save)
        Orvo::Language::LanguageLabel::Show(*text, "Level *", std::to_string(save->Save().LastPlayLevelId));
}
