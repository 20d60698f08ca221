#pragma once
// Keeps the endless tutorial's hand over the spot where the current step wants its piece: the middle of the
// cells the tray's piece would cover when dropped on the step's cell (the step's cell alone before the
// piece is dealt). The hand itself (when it shows, how it taps) is the tutorial controller's.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "screens/UIPuzzleTable.h"

class TutorialSystem;

namespace ornath::app {

class TutorialHandPlacer : public engine::Behaviour {
public:
    // Editor values.
    std::shared_ptr<TutorialSystem> _tutorialSystem;
    // The hand's root, and the object whose origin is cell (0, 0) (the board's block root).
    engine::Handle<engine::GameObject> _hand;
    engine::Handle<engine::GameObject> _boardOrigin;
    engine::Handle<UIPuzzleTable> _tray;

    void LateUpdate() override;
};

}  // namespace ornath::app
