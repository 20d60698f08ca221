#pragma once
// Stands in for the menus the game does not have yet. It starts the chosen game as soon as the level data is
// loaded (the game manager's first main-menu event): level `_levelId` when one is set, the endless game
// otherwise. Whenever the game goes back to the main menu (the fail, replay or pause menu's exit) and no new
// game has started by the next frame, it starts the same kind of game again: the endless game, or the level
// played last. After a won level's reward event it starts the next level a moment later, as the level
// reward menu's next-level action would; after the last level it plays that level again. There is no store
// either: when something opens it (a booster or a continue without enough coins), it closes again on the
// next frame.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

class GameManager;

namespace ornath::app {

class GameLauncher : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "GameLauncher";
    static constexpr float NextLevelDelay = 1.5f;  // real seconds after the reward event

    // Editor value: the level to start, or 0 for the endless game.
    int _levelId = 0;

    // How many games it has started.
    int Starts() const { return _starts; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnMainMenu();
    void OnLevelReward();
    void OnStoreMenuOpen();
    void StartChosenGame();
    int LevelCount() const;

    engine::Handle<GameManager> _gameManager;
    bool _startPending = false;
    bool _storeOpen = false;
    float _nextLevelIn = -1;  // < 0: no next level waiting
    int _starts = 0;
};

}  // namespace ornath::app
