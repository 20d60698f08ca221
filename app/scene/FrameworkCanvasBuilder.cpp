/*
 * Assembles the framework's top canvas under an inactive root and returns pointers to the parts
 * other code needs. Popups, notifications and the no-network sheet each get a child of the root,
 * while the components that run them sit on the root itself and are given those children as they
 * are added. The overlay is separate: it comes from a registered prefab, so the prefabs must be
 * registered before BuildOverlay is called.
 */
#include "app/scene/FrameworkCanvasBuilder.h"

#include "app/scene/GamePrefabs.h"
#include "app/scene/NotificationCardBuilder.h"
#include "app/scene/UiBuild.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/util/Log.h"
#include "foundation/BlockerBehavior.h"
#include "foundation/LanguageTool.h"
#include "foundation/NotifierBehavior.h"
#include "foundation/PointOutView.h"
#include "foundation/PopupManager.h"
#include "services/CheckNetworkCtr.h"
#include "services/NoNetworkView.h"

namespace ornath::app {

engine::GameObject& FrameworkCanvasBuilder::BuildNoNetworkView(engine::Scene& scene,
                                                               engine::GameObject& parent) {
    // A dark sheet that catches every touch, with the message in the middle; hidden until the check shows it.
    engine::GameObject& view = UiBuild::Stretched(scene, "NoNetworkView", parent);
    UiBuild::Picture(view, "white", {0, 0, 0, 0.8f}, true);
    engine::GameObject& line = UiBuild::Centred(scene, "Con", view, {0, 0}, {960, 160});
    engine::Text& text = UiBuild::Label(line, NoNetworkText, 50, engine::Color::White());
    view.AddComponentWith<Orvo::UI::NoNetworkView>([&](Orvo::UI::NoNetworkView& v) { v.con = &text; });
    view.SetActive(false);
    return view;
}

FrameworkCanvas FrameworkCanvasBuilder::Build(engine::Scene& scene) {
    FrameworkCanvas canvas;
    engine::GameObject& root = scene.CreateUIObject(ObjectName);
    root.SetActive(false);
    canvas.root = &root;
    root.AddComponentWith<engine::Canvas>([](engine::Canvas& c) { c.sortingOrder = SortingOrder; });
    root.AddComponent<Orvo::Language::LanguageTool>();

    // Sibling order is drawing order: notifications lie over popups, and the no-network sheet,
    // made later, covers both.
    engine::GameObject& popups = UiBuild::Stretched(scene, "Popups", root);
    canvas.popups = &root.AddComponentWith<PopupManager>([&](PopupManager& manager) {
        // Copies the whole name list, from the first entry up to the count; the manager holds
        // names here, not built popups.
        manager._popups.assign(GamePrefabs::kPopups, GamePrefabs::kPopups + GamePrefabs::kPopupCount);
        manager._popupsContainer = &popups;
    });

    engine::GameObject& notifications = UiBuild::Stretched(scene, "Notifications", root);
    canvas.notifier = &root.AddComponentWith<NotifierBehavior>([&](NotifierBehavior& notifier) {
        notifier._notificationUITemplate = &NotificationCardBuilder::Build;
        notifier._notificationUIsContainer = &notifications;
    });

    canvas.noNetworkView = &BuildNoNetworkView(scene, root);
    // The check sits on the root, not on the view it shows: the view starts inactive, and a
    // component on it would not run to switch it on.
    root.AddComponentWith<Orvo::UI::CheckNetworkCtr>(
        [&](Orvo::UI::CheckNetworkCtr& check) { check.NotNetworkView = canvas.noNetworkView; });

    // Last, so that while it blocks it lies over everything of this canvas.
    canvas.blocker = &BlockerBehavior::CreateTransparent(root);
    return canvas;
}

engine::GameObject* FrameworkCanvasBuilder::BuildOverlay(engine::Scene& scene) {
    // A null parent puts the overlay at the scene's root. The result may be null, and that is
    // passed on to the caller after the log line.
    engine::GameObject* overlay = scene.engine()->Instantiate("PointOutView", nullptr);
    if (!overlay)
        engine::Log::Error("The overlay prefab 'PointOutView' is not registered; tips will not show");
    return overlay;
}

}  // namespace ornath::app
