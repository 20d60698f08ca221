#include "app/scene/GameLauncher.h"

#include "data/SaveManager.h"
#include "engine/core/Engine.h"
#include "engine/util/Log.h"
#include "gameplay/DataManager.h"
#include "gameplay/GameManager.h"

namespace ornath::app {

void GameLauncher::OnEnable() {
    _gameManager = &GameManager::Instance();
    _gameManager->OnMainMenu.Add(this, &GameLauncher::OnMainMenu);
    _gameManager->OnLevelReward.Add(this, &GameLauncher::OnLevelReward);
    _gameManager->OnStoreMenuOpen.Add(this, &GameLauncher::OnStoreMenuOpen);
}

void GameLauncher::OnDisable() {
    if (GameManager* game = _gameManager.Get()) {
        game->OnMainMenu.Remove(this, &GameLauncher::OnMainMenu);
        game->OnLevelReward.Remove(this, &GameLauncher::OnLevelReward);
        game->OnStoreMenuOpen.Remove(this, &GameLauncher::OnStoreMenuOpen);
    }
    _gameManager.Reset();
}

void GameLauncher::OnMainMenu() {
    // Not at once: a restart passes through the main menu on its way to the new game.
    _startPending = true;
}

void GameLauncher::OnLevelReward() {
    _nextLevelIn = NextLevelDelay;
}

void GameLauncher::OnStoreMenuOpen() {
    _storeOpen = true;
}

void GameLauncher::Update() {
    GameManager* game = _gameManager.Get();
    if (!game) return;
    if (_storeOpen) {
        _storeOpen = false;
        if (game->GameState() == GameState::StoreMenu) game->BackFromStoreMenu();
    }
    if (_startPending) {
        _startPending = false;
        if (game->GameState() == GameState::MainMenu) StartChosenGame();
    }
    if (_nextLevelIn >= 0) {
        _nextLevelIn -= scene().engine()->time().unscaledDeltaTime;
        if (_nextLevelIn < 0) {
            const int played = SaveManager::Instance().Save().LastPlayLevelId;
            const int next = played + 1 <= LevelCount() ? played + 1 : played;
            ++_starts;
            game->StartLevel(next);
        }
    }
}

void GameLauncher::StartChosenGame() {
    GameManager& game = *_gameManager.Get();
    // Back from a level, the level played last comes again (the wins may have moved on from the first).
    const int level = _starts > 0 && _levelId > 0 ? SaveManager::Instance().Save().LastPlayLevelId : _levelId;
    ++_starts;
    if (level > 0 && level <= LevelCount()) {
        game.StartLevel(level);
        return;
    }
    if (level > 0) {
        engine::Log::Error("There is no level {} (the game has {}); starting the endless game", level,
                           LevelCount());
    }
    game.StartSudokuGame();
}

int GameLauncher::LevelCount() const {
    return DataManager::Instance().LoadedLevelCount();
}

}  // namespace ornath::app
