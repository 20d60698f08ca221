/*
 * Builds the tray from the outside in, root, then panel, then slots, and attaches each screen
 * component last, so its handles are filled from objects that already exist. MakeTray positions
 * the slots itself, since MakeTableItem leaves a slot wherever creation put it.
 */
#include "screens/TrayPrefabs.h"

#include "engine/ui/Image.h"

UIPuzzleTableItem& TrayPrefabs::MakeTableItem(engine::Scene& scene, engine::GameObject& parent) {
    engine::GameObject& slot = scene.CreateUIObject(TableItemName, &parent);
    slot.rectTransform()->SetSize({SlotWidth, TrayHeight});

    engine::GameObject& icon = scene.CreateUIObject("RotateIcon", &slot);
    icon.rectTransform()->SetSize({72, 72});
    // Half the slot less 56 on both axes gives (124, 109), so the icon keeps its distance to the
    // corner when the slot constants change.
    icon.rectTransform()->SetAnchoredPosition({SlotWidth * 0.5f - 56, TrayHeight * 0.5f - 56});
    engine::Image& image = icon.AddComponent<engine::Image>();
    image.sprite = "rotate";
    image.raycastTarget = false;

    return slot.AddComponentWith<UIPuzzleTableItem>(
        [&](UIPuzzleTableItem& item) { item._rotateIcon = &icon; });
}

UIPuzzleTable& TrayPrefabs::MakeTray(engine::Scene& scene, engine::GameObject& parent) {
    engine::GameObject& root = scene.CreateUIObject(TrayName, &parent);
    root.rectTransform()->SetSize({SlotWidth * SlotCount, TrayHeight});
    engine::GameObject& panel = scene.CreateUIObject("PuzzlePanel", &root);
    panel.rectTransform()->SetSize({SlotWidth * SlotCount, TrayHeight});

    std::vector<engine::Handle<UIPuzzleTableItem>> items;
    for (int i = 0; i < SlotCount; ++i) {
        UIPuzzleTableItem& item = MakeTableItem(scene, panel);
        // The i - 1 gives x = -360, 0 and 360, which is centred only for three slots; another
        // SlotCount needs another offset.
        item.rectTransform()->SetAnchoredPosition({SlotWidth * static_cast<float>(i - 1), 0});
        items.emplace_back(&item);
    }
    return root.AddComponentWith<UIPuzzleTable>([&](UIPuzzleTable& table) {
        table._puzzlePanel = &panel;
        table._tableItems = std::move(items);
    });
}
