#pragma once
// The main menu's continue button: shows and starts the level after the last one passed (the level list's
// open-all switch does not apply to it), brought up to date on every save update. Once every loaded level
// is passed it stays on the last one, since the next does not exist.
#include "data/SaveManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class GameManager;

class UILastLevelButton : public engine::Behaviour {
public:
    // Editor value.
    engine::Handle<engine::Text> _levelId;

    // The level the button starts (0 before its first refresh).
    int LevelId() const { return _level; }

    void Refresh();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Handle<engine::Button> _button;
    engine::Handle<SaveManager> _saveManager;
    engine::Handle<GameManager> _gameManager;
    int _level = 0;
};
