#pragma once
// The framework's top canvas, drawn above the gameplay screen and translated by its language tool: the
// popup manager with its container, the notifier with its card template and container, the network check
// with its no-network view, and, as the canvas's last child, the transparent input blocker. The tips and
// loading overlay is the framework's own "PointOutView" canvas, instantiated at the root beside it.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class BlockerBehavior;
class NotifierBehavior;
class PopupManager;

namespace ornath::app {

struct FrameworkCanvas {
    engine::GameObject* root = nullptr;
    PopupManager* popups = nullptr;
    NotifierBehavior* notifier = nullptr;
    engine::GameObject* noNetworkView = nullptr;
    BlockerBehavior* blocker = nullptr;
};

class FrameworkCanvasBuilder {
public:
    static constexpr const char* ObjectName = "FrameworkCanvas";
    static constexpr int SortingOrder = 500;
    static constexpr const char* NoNetworkText = "Please keep the network open";

    // Built inactive; the assembly wakes it after the gameplay screen.
    static FrameworkCanvas Build(engine::Scene& scene);
    // The tips and loading overlay, a root canvas of its own; it wakes as soon as it is built.
    static engine::GameObject* BuildOverlay(engine::Scene& scene);

private:
    static engine::GameObject& BuildNoNetworkView(engine::Scene& scene, engine::GameObject& parent);
};

}  // namespace ornath::app
