#pragma once
// The level label of the continue offer: "LEVEL " followed by the save record's last played level,
// refreshed at every loss (the endless mode too, which shows the last level played).
#include "data/SaveManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "gameplay/GameOverType.h"

class GameManager;

class UIGameFailLevelId : public engine::Behaviour {
public:
    void Refresh(GameOverType type);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Handle<engine::Text> _text;
    engine::Handle<GameManager> _gameManager;
    engine::Handle<SaveManager> _saveManager;
};
