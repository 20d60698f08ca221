/*
 * Sets the reason text at each OnLevelFail while enabled.
 */
#include "screens/UIGameFailReason.h"

#include "foundation/LanguageManager.h"
#include "gameplay/GameManager.h"

void UIGameFailReason::Awake() {
    _text = GetComponent<engine::Text>();
}

void UIGameFailReason::OnEnable() {
    _gameManager = &GameManager::Instance();
    _gameManager->OnLevelFail.Add(this, &UIGameFailReason::Refresh);
}

void UIGameFailReason::OnDisable() {
    if (GameManager* game = _gameManager.Get()) game->OnLevelFail.Remove(this, &UIGameFailReason::Refresh);
}

void UIGameFailReason::Refresh(GameOverType type) {
    engine::Text* text = _text.Get();
    if (!text) return;
    // Each type other than TimerBomb falls to OutOfMovesKey, so a newly added kind of loss would
    // read as that until it gets its own key.
    const char* key = type == GameOverType::TimerBomb ? TimerBombKey : OutOfMovesKey;
    text->text = Orvo::Language::LanguageManager::Instance().GetTextByKey(key, text);
}
