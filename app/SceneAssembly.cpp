#include "app/SceneAssembly.h"

#include "app/scene/DemoScene.h"

namespace ornath::app {

SceneAssembly ChosenSceneAssembly() {
    return DemoScene::Assembly();
}

}  // namespace ornath::app
