/*
 * Picks the demonstration scene when the demo option is set, and the game's scene otherwise.
 */
#include "app/SceneAssembly.h"

#include "app/scene/DemoScene.h"
#include "app/scene/GameSceneAssembly.h"

namespace ornath::app {

SceneAssembly ChosenSceneAssembly(const AppOptions& options) {
    return options.demo ? DemoScene::Assembly() : GameSceneAssembly::Assembly();
}

}  // namespace ornath::app
