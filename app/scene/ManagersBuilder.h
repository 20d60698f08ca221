#pragma once
// The game's managers, as the scene holds them: one object carrying the save, the game flow, the level data,
// the spawner, the goals and the sounds. They sit on one object because they look each other up when they
// are enabled: on one object every one of them is found (active) while the object wakes, so none is ever
// created twice by a lookup that came too early. The object is built inactive and woken by the assembly,
// before anything else of the game's scene.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class LevelPreloader;
class TutorialSystem;

namespace ornath::app {

class ManagersBuilder {
public:
    static constexpr const char* ObjectName = "GameManagers";

    // `tutorial` is the tutorial asset the spawner, the board, the input and the hand overlay share;
    // `levels`, when given, has been reading the level files since the executable started.
    static engine::GameObject& Build(engine::Scene& scene, std::shared_ptr<TutorialSystem> tutorial,
                                     std::shared_ptr<LevelPreloader> levels = nullptr);
};

}  // namespace ornath::app
