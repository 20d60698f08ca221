#pragma once
// The touch input as the gameplay canvas holds it: the drag layer (the move root, which the board's frame
// keeps on the block root's origin and scale, and the container that follows the finger) and the
// InputManager that points at them. The layer is meant to be the canvas's last child, so a lifted piece is
// drawn over the board and the tray.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class InputManager;
class TutorialSystem;

namespace ornath::app {

struct DragLayer {
    engine::GameObject* moveRoot = nullptr;
    engine::GameObject* moveContainer = nullptr;
};

class InputBuilder {
public:
    static DragLayer BuildDragLayer(engine::Scene& scene, engine::GameObject& canvas);
    // The manager's own object under `parent`; it must wake after the board and before the tray.
    static InputManager& BuildManager(engine::Scene& scene, engine::GameObject& parent,
                                      const DragLayer& layer, std::shared_ptr<TutorialSystem> tutorial);
};

}  // namespace ornath::app
