#pragma once
// Default templates for the framework's own popups and overlay, for the scene assembly to register (or to
// replace with its own look). Each builds under `parent` and returns its root:
// - the confirmation and item popups: a full-screen root carrying the popup and its AnimatableUI, a black
//   "Backdrop" and a centred "Container" with the question, the confirm and cancel buttons (and the item
//   icon);
// - the overlay: a root canvas "PointOutView" drawn above the screens, with the inactive tip template
//   "PointOutUI" and the inactive loading view "LoadUI" (its text and the spinner "loading").
// Register() files each under its class's bare name, the name the popup manager's `_popups` lists.
#include "engine/core/GameObject.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/core/Scene.h"

class FrameworkPrefabs {
public:
    static constexpr const char* Font = "Font/Alibaba-PuHuiTi-Heavy";
    static constexpr int OverlaySortingOrder = 1000;

    static engine::GameObject& ConfirmationBasicText(engine::Scene& scene, engine::GameObject& parent);
    static engine::GameObject& ConfirmationRichText(engine::Scene& scene, engine::GameObject& parent);
    static engine::GameObject& ObtainItem(engine::Scene& scene, engine::GameObject& parent);
    static engine::GameObject& FreeObtainItem(engine::Scene& scene, engine::GameObject& parent);
    static engine::GameObject& PointOutView(engine::Scene& scene, engine::GameObject& parent);

    // Registers all of the above; names already registered are left as they are.
    static void Register(engine::PrefabRegistry& prefabs);
};
