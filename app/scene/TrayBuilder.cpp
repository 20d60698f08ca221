/*
 * Lays down the backdrop first, so the tray is drawn over it, then takes the tray from the
 * registered prefab or, failing that, from TrayPrefabs directly. Either way the tray ends up on
 * the same centre as its backdrop.
 */
#include "app/scene/TrayBuilder.h"

#include "app/scene/GameLayout.h"
#include "app/scene/UiBuild.h"
#include "engine/core/Engine.h"
#include "engine/util/Log.h"
#include "screens/TrayPrefabs.h"
#include "screens/UIPuzzleTable.h"

namespace ornath::app {

UIPuzzleTable& TrayBuilder::Build(engine::Scene& scene, engine::GameObject& parent, engine::Vector2 centre) {
    // The backdrop is 40 units narrower than the slots together, so it stops 20 short of them at
    // each end.
    const engine::Vector2 size{TrayPrefabs::SlotWidth * TrayPrefabs::SlotCount - 40,
                               GameLayout::kTrayBackdropHeight};
    engine::GameObject& backdrop = UiBuild::Box(scene, "TrayBackdrop", parent, centre, size);
    UiBuild::Picture(backdrop, "rounded_square", GameLayout::kTrayPanel);

    engine::GameObject* root = scene.engine()->Instantiate(TrayPrefabs::TrayName, &parent);
    UIPuzzleTable* tray = root ? root->GetComponent<UIPuzzleTable>() : nullptr;
    if (!tray) {
        // The prefab is the assembly's own registration; without it the tray is built straight away.
        engine::Log::Error("The tray prefab '{}' is not registered; building it directly",
                           TrayPrefabs::TrayName);
        // The prefab may exist and still lack the UIPuzzleTable; that copy is removed so it does
        // not stay beside the replacement.
        if (root) scene.Destroy(root);
        tray = &TrayPrefabs::MakeTray(scene, parent);
    }
    engine::RectTransform* rect = tray->rectTransform();
    // `centre` is measured from the parent's bottom-left corner, so both anchors go there, as
    // UiBuild::Box does for the backdrop.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetAnchoredPosition(centre);
    return *tray;
}

}  // namespace ornath::app
