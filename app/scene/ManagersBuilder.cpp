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

engine::GameObject& ManagersBuilder::Build(engine::Scene& scene, std::shared_ptr<TutorialSystem> tutorial) {
    engine::GameObject& managers = scene.CreateGameObject(ObjectName);
    managers.SetActive(false);
    // The save first: it reads the file when it wakes, before anyone can ask it for anything.
    managers.AddComponent<SaveManager>();
    managers.AddComponent<GameManager>();
    managers.AddComponent<DataManager>();
    managers.AddComponentWith<SpawnManager>([&](SpawnManager& spawner) {
        // Pieces are made of the same pictured blocks as the board; the libraries, the slot rules and the
        // goal-block chance come from the configuration assets when the spawner wakes.
        spawner._blockTemplate = &BoardPrefabs::MakeBlock;
        spawner._tutorialSystem = std::move(tutorial);
    });
    managers.AddComponent<GoalSystem>();
    managers.AddComponent<AudioManager>();
    return managers;
}

}  // namespace ornath::app
