/*
 * Turns the title screen's button clicks into a click sound followed by one call: to the game
 * manager for the endless game and the store, or to the canvas for the level list. The version
 * label is filled in on enabling.
 */
#include "screens/UIMainMenu.h"

#include <string>

#include "foundation/ApplicationVersion.h"
#include "foundation/AudioManager.h"
#include "foundation/LanguageLabel.h"
#include "gameplay/GameManager.h"
#include "screens/UICanvas.h"

void UIMainMenu::Awake() {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
}

void UIMainMenu::OnEnable() {
    if (engine::Text* label = versionTxt.Get())
        Orvo::Language::LanguageLabel::Show(*label, VersionKey, ApplicationVersion::Version);
}

void UIMainMenu::OnSudokuGameClick() {
    AudioManager::Instance().PlaySound(SoundId::ButtonClickOpen);
    GameManager::Instance().StartSudokuGame();
}

void UIMainMenu::OnLevelListMenuClick() {
    AudioManager::Instance().PlaySound(SoundId::ButtonClickOpen);
    // Without a canvas set in the editor the click still sounds, but no menu opens.
    if (UICanvas* canvas = _canvas.Get()) canvas->ShowLevelListMenu();
}

void UIMainMenu::OnStoreClick() {
    AudioManager::Instance().PlaySound(SoundId::ButtonClickOpen);
    GameManager::Instance().CallStoreMenu();
}
