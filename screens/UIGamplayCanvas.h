#pragma once
// The gameplay canvas with the pause button (the class name's spelling is the screen's own). Pausing opens
// the pause menu and stops gameplay input; it works the same in both modes.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "screens/UIGamePauseMenu.h"

class UIGamplayCanvas : public engine::Behaviour {
public:
    // Editor value.
    engine::Handle<UIGamePauseMenu> _pauseMenu;

    // The pause button.
    void OnGamePauseClick();
};
