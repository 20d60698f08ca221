/*
 * Describes the game's scene to the application and builds it in two passes. The first pass
 * creates the managers, services, canvases and launcher and links them while they are inactive;
 * the second switches them on in dependency order. Seed, prefabs and clock are set before either
 * pass, since the parts draw on them as they are built or wake. One tutorial object is shared by
 * the managers and the gameplay screen.
 */
#include "app/scene/GameSceneAssembly.h"

#include "app/scene/GameLauncher.h"
#include "app/scene/GameLayout.h"
#include "app/scene/GamePrefabs.h"
#include "app/scene/GameSounds.h"
#include "app/scene/ManagersBuilder.h"
#include "app/scene/ServicesBuilder.h"
#include "data/SaveManager.h"
#include "engine/resources/Resources.h"
#include "engine/util/Log.h"
#include "gameplay/DataManager.h"
#include "gameplay/LevelPreloader.h"
#include "gameplay/GameRandom.h"
#include "gameplay/TutorialSystem.h"
#include "screens/GameplayUICanvas.h"
#include "sdk/common/SdkServices.h"
#include "services/PlayManStore.h"
#include "services/ServiceRuntime.h"

namespace ornath::app {

SceneAssembly GameSceneAssembly::Assembly() {
    // The lambda holds a share of the preloader, which keeps it alive until Build receives it.
    auto levels = std::make_shared<LevelPreloader>(engine::Resources::Root(), DataManager::DefaultLevelPath);
    return {Name, GameLayout::kClear, GameSounds::Clips(),
            [levels](AppContext& context) { Build(context, levels); }};
}

std::shared_ptr<TutorialSystem> GameSceneAssembly::LoadTutorial() {
    engine::Result<std::shared_ptr<TutorialSystem>> loaded = TutorialSystem::Load();
    if (loaded) return loaded.value();
    engine::Log::Error("The endless tutorial cannot be read ({}); the game starts without it",
                       loaded.error());
    // An empty tutorial rather than null, so the parts that share the pointer still get an object.
    return std::make_shared<TutorialSystem>();
}

GameScene GameSceneAssembly::Build(AppContext& context, std::shared_ptr<LevelPreloader> levels) {
    engine::Engine& engine = context.engine;
    engine::Scene& scene = engine.scene();
    engine.System<GameRandom>().random().Seed(context.seed);
    GamePrefabs::Register(engine.prefabs());
    if (context.wallClock) {
        // Every reader of "now" gets the one clock before anything has read it: the player record is
        // made on first use, and the save reads the file when the managers wake.
        PlayManStore::SetWallClock(context.wallClock);
        engine.System<ServiceRuntime>().SetWallClock(context.wallClock);
        engine.System<sdk::SdkServices>().LocalRemote().SetWallClock(context.wallClock);
    }

    GameScene built;
    built.tutorial = LoadTutorial();
    built.managers = &ManagersBuilder::Build(scene, built.tutorial, std::move(levels));
    // This clock lives on a component, so it can be set only once the managers exist, yet must be
    // set before they are activated below.
    if (context.wallClock) built.managers->GetComponent<SaveManager>()->SetWallClock(context.wallClock);
    built.services = ServicesBuilder::Build(engine, context.seed);
    built.gameplay = GameplayCanvasBuilder::Build(scene, built.tutorial);
    built.menus = MenusCanvasBuilder::Build(
        scene, built.gameplay.hud ? &built.gameplay.hud->gameObject() : nullptr, built.gameplay.root);
    built.framework = FrameworkCanvasBuilder::Build(scene);
    engine::GameObject& launcher = scene.CreateGameObject(GameLauncher::ObjectName);
    // Switched off before the component is added, so its OnEnable, which subscribes to the game
    // manager's event, waits for the last activation.
    launcher.SetActive(false);
    built.launcher = &launcher.AddComponentWith<GameLauncher>(
        [&](GameLauncher& l) {
            // No level option becomes 0, which the launcher reads as none. A level above 0 takes
            // precedence when endless is set too.
            l._levelId = context.options.level.value_or(0);
            l._endless = context.options.endless;
        });

    built.managers->SetActive(true);
    built.services.root->SetActive(true);
    built.gameplay.root->SetActive(true);
    built.menus.root->SetActive(true);
    built.framework.root->SetActive(true);
    built.overlay = FrameworkCanvasBuilder::BuildOverlay(scene);
    launcher.SetActive(true);
    return built;
}

}  // namespace ornath::app
