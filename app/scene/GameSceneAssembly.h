#pragma once
// The game's scene as the executable shows it, and the one function that builds it, shared by the
// executable, the whole-game tests and the playing bot so that they never differ.
//
// Build wakes the parts in this order, each found by the ones after it: the managers, the service facade,
// the gameplay screen (board, input, tray, HUD with the level reward menu), the menus screen (main menu,
// level list, store, daily gift, prize wheel, settings, loading), the framework canvas (popups, notifier,
// network check, blocker), the tips overlay and last the launcher, which starts the endless game
// (--endless) or level --level N as soon as the level data has loaded; without either the main menu stays.
#include <memory>

#include "app/SceneAssembly.h"
#include "app/scene/FrameworkCanvasBuilder.h"
#include "app/scene/GameplayCanvasBuilder.h"
#include "app/scene/MenusCanvasBuilder.h"
#include "app/scene/ServicesBuilder.h"

class LevelPreloader;
class TutorialSystem;

namespace ornath::app {

class GameLauncher;

struct GameScene {
    engine::GameObject* managers = nullptr;
    ServicesParts services;
    GameplayScreen gameplay;
    MenusParts menus;
    FrameworkCanvas framework;
    engine::GameObject* overlay = nullptr;
    GameLauncher* launcher = nullptr;
    std::shared_ptr<TutorialSystem> tutorial;
};

class GameSceneAssembly {
public:
    static constexpr const char* Name = "Ornath Blocks";

    // The executable's: it starts reading the level files at once, so they are ready by the first frame.
    static SceneAssembly Assembly();
    // Registers the prefabs, seeds the game's random source with the context's seed and builds the scene.
    // Without `levels` the level data is read in the first frame.
    static GameScene Build(AppContext& context, std::shared_ptr<LevelPreloader> levels = nullptr);

private:
    static std::shared_ptr<TutorialSystem> LoadTutorial();
};

}  // namespace ornath::app
