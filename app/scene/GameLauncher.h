#pragma once
// Starts the game the command line (or a test) asked for as soon as the level data is loaded, that is on the
// game manager's first main-menu event: level `_levelId` when one is set, the endless game when `_endless`
// is. With neither it does nothing and the player starts from the main menu. It acts once; after that the
// menus are in charge.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

class GameManager;

namespace ornath::app {

class GameLauncher : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "GameLauncher";

    // Editor values: the level to start (0: none), or the endless game.
    int _levelId = 0;
    bool _endless = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnMainMenu();
    void StartChosenGame();

    engine::Handle<GameManager> _gameManager;
    bool _startPending = false;
};

}  // namespace ornath::app
