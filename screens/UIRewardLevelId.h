#pragma once
// A label that shows "Level <n>" of the level just played each time a level's reward opens.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

class GameManager;
class SaveManager;

class UIRewardLevelId : public engine::Behaviour {
public:
    // GameManager.OnLevelReward.
    void Refresh();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Handle<engine::Text> _text;
    engine::Handle<GameManager> _gameManager;
    engine::Handle<SaveManager> _saveManager;
};
