/*
 * Each save update recomputes the level, its label and the click listener together, so the number
 * shown is the one a click starts.
 */
#include "screens/UILastLevelButton.h"

#include <string>

#include "gameplay/DataManager.h"
#include "gameplay/GameManager.h"

void UILastLevelButton::Awake() {
    _button = GetComponent<engine::Button>();
}

void UILastLevelButton::OnEnable() {
    _saveManager = &SaveManager::Instance();
    _gameManager = &GameManager::Instance();
    _saveManager->OnSaveUpdated.Add(this, &UILastLevelButton::Refresh);
}

void UILastLevelButton::OnDisable() {
    if (SaveManager* save = _saveManager.Get()) save->OnSaveUpdated.Remove(this, &UILastLevelButton::Refresh);
}

void UILastLevelButton::Refresh() {
    SaveManager* save = _saveManager.Get();
    if (!save) return;
    int level = save->Save().LastPassedLevelId + 1;
    const int count = DataManager::Instance().LoadedLevelCount();
    // With 40 levels loaded and 40 passed, 41 is brought back to 40. A count of 0 means none are
    // loaded, and the number is left as it is.
    if (count > 0 && level > count) level = count;
    _level = level;
    if (engine::Text* label = _levelId.Get()) label->text = std::to_string(level);

    engine::Button* button = _button.Get();
    if (!button) return;
    // Cleared first, or listeners from earlier refreshes would pile up and one click would start
    // several levels.
    button->onClick.Clear();
    const engine::Handle<GameManager> game = _gameManager;
    button->onClick.Add(this, [game, level] {
        if (GameManager* manager = game.Get()) manager->StartLevel(level);
    });
}
