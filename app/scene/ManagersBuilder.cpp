#include "app/scene/ManagersBuilder.h"

#include "data/SaveManager.h"
#include "foundation/AudioManager.h"
#include "gameplay/BoardPrefabs.h"
#include "gameplay/DataManager.h"
#include "gameplay/GameManager.h"
#include "gameplay/GoalSystem.h"
#include "gameplay/SpawnManager.h"
#include "gameplay/TutorialSystem.h"

namespace ornath::app {

engine::GameObject& ManagersBuilder::Build(engine::Scene& scene, std::shared_ptr<TutorialSystem> tutorial,
                                           std::shared_ptr<LevelPreloader> levels) {
    engine::GameObject& managers = scene.CreateGameObject(ObjectName);
    managers.SetActive(false);
    // The save first: it reads the file when it wakes, before anyone can ask it for anything.
    managers.AddComponent<SaveManager>();
    // The sound table is built at the audio manager's first frame; it must come before the game manager's,
    // which loads the levels and opens the main menu (whose music would otherwise find no clip).
    managers.AddComponent<AudioManager>();
    managers.AddComponent<GameManager>();
    managers.AddComponentWith<DataManager>([&](DataManager& data) { data.SetPreloader(std::move(levels)); });
    managers.AddComponentWith<SpawnManager>([&](SpawnManager& spawner) {
        // Pieces are made of the same pictured blocks as the board; the libraries, the slot rules and the
        // goal-block chance come from the configuration assets when the spawner wakes.
        spawner._blockTemplate = &BoardPrefabs::MakeBlock;
        spawner._tutorialSystem = std::move(tutorial);
    });
    managers.AddComponent<GoalSystem>();
    return managers;
}

}  // namespace ornath::app
