#pragma once
// The level label of the continue offer, refreshed at every loss: in level mode "LEVEL *" filled with the
// save record's last played level; in the endless mode the endless game's own name, as its play button
// shows it, since no level is being played. A stored level below 1 (-1 once a level was left for good)
// never reaches the label: it is left empty.
#include <string>

#include "data/SaveManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "gameplay/GameOverType.h"

class GameManager;

class UIGameFailLevelId : public engine::Behaviour {
public:
    // The sheet key of the level mode's label, its "*" filled with the level number.
    static constexpr const char* LevelKey = "LEVEL *";
    // The name the main menu's endless game button carries.
    static constexpr const char* EndlessModeKey = "Classic";

    void Refresh(GameOverType type);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Handle<engine::Text> _text;
    engine::Handle<GameManager> _gameManager;
    engine::Handle<SaveManager> _saveManager;
};
