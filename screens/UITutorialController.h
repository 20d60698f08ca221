#pragma once
// The tutorial hand of the endless mode: shown, playing its move, while an endless tutorial step runs,
// switched off when the step is done. Level-mode steps leave it alone.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "gameplay/GameMode.h"
#include "gameplay/TutorialSystem.h"
#include "screens/TutorialHandAnimator.h"

class UITutorialController : public engine::Behaviour {
public:
    // Editor values. Without a tutorial the spawner's (the one the board and the input share) is taken
    // when the controller is switched on.
    std::shared_ptr<TutorialSystem> _tutorialSystem;
    engine::Handle<TutorialHandAnimator> _sudokuTutorialAnimator;

    void OnStepStarted(::GameMode mode);
    void OnStepCompleted(::GameMode mode);

    void OnEnable() override;
    void OnDisable() override;

private:
    int _isPlayingHash = 0;
    std::shared_ptr<TutorialSystem> _subscribed;
};
