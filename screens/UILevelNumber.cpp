/*
 * Keeps a text in step with the game manager's level-start event, listening only between enable
 * and disable. The canvas group does the hiding and the object stays active, so the label still
 * hears the next start while it is out of sight.
 */
#include "screens/UILevelNumber.h"

#include <string>

#include "foundation/CanvasGroupExtensions.h"
#include "foundation/LanguageLabel.h"
#include "gameplay/GameManager.h"

void UILevelNumber::Awake() {
    _text = GetComponent<engine::Text>();
    _canvasGroup = GetComponent<engine::CanvasGroup>();
}

void UILevelNumber::OnEnable() {
    _gameManager = &GameManager::Instance();
    _gameManager->OnLevelStart.Add(this, &UILevelNumber::OnLevelStart);
}

void UILevelNumber::OnDisable() {
    // Goes through the stored handle, so a manager that is already gone is skipped.
    if (GameManager* game = _gameManager.Get()) game->OnLevelStart.Remove(this, &UILevelNumber::OnLevelStart);
}

void UILevelNumber::OnLevelStart(int levelId, ::GameMode mode, bool /*isNew*/) {
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (mode != ::GameMode::Level) {
        if (group) CanvasGroupExtensions::SetVisible(*group, false);
        return;
    }
    if (group) CanvasGroupExtensions::SetVisible(*group, true);
    if (engine::Text* text = _text.Get())
        Orvo::Language::LanguageLabel::Show(*text, "LEVEL *", std::to_string(levelId));
}
