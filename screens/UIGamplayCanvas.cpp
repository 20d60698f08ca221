/*
 * Answers the pause button: opens the pause menu if one is set, plays the click sound and pauses
 * the game.
 */
#include "screens/UIGamplayCanvas.h"

#include "foundation/AudioManager.h"
#include "gameplay/GameManager.h"

void UIGamplayCanvas::OnGamePauseClick() {
    if (UIGamePauseMenu* menu = _pauseMenu.Get()) menu->ShowPauseMenu();
    AudioManager::Instance().PlaySound(SoundId::ButtonClickOpen);
    GameManager::Instance().GamePause();
}
