#include "app/scene/GameLauncher.h"

#include "engine/util/Log.h"
#include "gameplay/DataManager.h"
#include "gameplay/GameManager.h"

namespace ornath::app {

void GameLauncher::OnEnable() {
    _gameManager = &GameManager::Instance();
    _gameManager->OnMainMenu.Add(this, &GameLauncher::OnMainMenu);
}

void GameLauncher::OnDisable() {
    if (GameManager* game = _gameManager.Get()) game->OnMainMenu.Remove(this, &GameLauncher::OnMainMenu);
    _gameManager.Reset();
}

void GameLauncher::OnMainMenu() {
    // Only the first main menu, the one that follows loading; later ones are the player's way home.
    if (GameManager* game = _gameManager.Get()) game->OnMainMenu.Remove(this, &GameLauncher::OnMainMenu);
    // On the next frame: the menus answer this same event by fading the main menu in, and the game must
    // start after that, not under it.
    _startPending = true;
}

void GameLauncher::Update() {
    if (!_startPending) return;
    _startPending = false;
    StartChosenGame();
}

void GameLauncher::StartChosenGame() {
    GameManager* game = _gameManager.Get();
    if (!game) return;
    const int levels = DataManager::Instance().LoadedLevelCount();
    if (_levelId > 0 && _levelId <= levels) {
        game->StartLevel(_levelId);
    } else if (_levelId > 0) {
        engine::Log::Error("There is no level {} (the game has {}); the main menu opens instead", _levelId,
                           levels);
    } else if (_endless) {
        game->StartSudokuGame();
    }
}

}  // namespace ornath::app
