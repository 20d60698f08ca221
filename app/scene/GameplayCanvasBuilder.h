#pragma once
// The gameplay screen, one root canvas translated by its language tool. Under the main view (which the
// big-clear jiggle moves), in drawing order:
//   the background, the board, the input manager, the tray, the HUD layer (counters, level label, pause,
//   score or goals, effects, boosters, the tutorial hand, the goal tip and the fail, replay and pause
//   menus), and last the drag layer that carries a lifted piece above everything.
// The input manager sits after the board and before the tray because each looks the previous one up when
// it wakes.
#include <memory>

#include "app/scene/BoardBuilder.h"
#include "app/scene/InputBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class GameplayUICanvas;
class InputManager;
class TutorialSystem;
class UIGameFailMenu;
class UIPuzzleTable;

namespace ornath::app {

struct GameplayScreen {
    engine::GameObject* root = nullptr;
    engine::GameObject* view = nullptr;
    BoardParts board;
    DragLayer drag;
    InputManager* input = nullptr;
    UIPuzzleTable* tray = nullptr;
    GameplayUICanvas* hud = nullptr;
};

class GameplayCanvasBuilder {
public:
    static constexpr const char* ObjectName = "GameplayScreen";
    static constexpr int SortingOrder = 0;

    // Built inactive; the assembly wakes it after the managers.
    static GameplayScreen Build(engine::Scene& scene, std::shared_ptr<TutorialSystem> tutorial);

private:
    // Raises a sliding panel so its buttons clear the medium-rectangle advertisement shown with it.
    static void LiftPanel(engine::Scene& scene, engine::GameObject* panel);
};

}  // namespace ornath::app
