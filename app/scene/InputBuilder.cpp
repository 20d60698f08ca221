/*
 * The drag objects and the InputManager come from two separate calls, so each can take its own
 * place among its siblings. The DragLayer filled by the first call is read by the second, which
 * therefore has to run later.
 */
#include "app/scene/InputBuilder.h"

#include "app/scene/UiBuild.h"
#include "gameplay/InputManager.h"
#include "gameplay/TutorialSystem.h"

namespace ornath::app {

DragLayer InputBuilder::BuildDragLayer(engine::Scene& scene, engine::GameObject& canvas) {
    DragLayer layer;
    layer.moveRoot = &UiBuild::Centred(scene, "MoveRoot", canvas);
    layer.moveContainer = &UiBuild::Centred(scene, "MoveContainer", *layer.moveRoot);
    return layer;
}

InputManager& InputBuilder::BuildManager(engine::Scene& scene, engine::GameObject& parent,
                                         const DragLayer& layer, std::shared_ptr<TutorialSystem> tutorial) {
    engine::GameObject& object = scene.CreateUIObject("InputManager", &parent);
    return object.AddComponentWith<InputManager>([&](InputManager& input) {
        InputManager::Roots roots;
        roots._moveRoot = layer.moveRoot;
        roots._moveContainer = layer.moveContainer;
        input.SetRoots(roots);
        // The lambda sees the parameter by reference, so this move empties BuildManager's own
        // pointer; nothing after it may use `tutorial`.
        input.SetTutorialSystem(std::move(tutorial));
    });
}

}  // namespace ornath::app
