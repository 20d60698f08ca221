#pragma once
// Prefab builders of the piece tray, for the scene assembly: one slot with its rotate hint, and the whole
// tray (its panel with three slots, left to right, 360 units apart across the 1080-unit canvas).
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "screens/UIPuzzleTable.h"
#include "screens/UIPuzzleTableItem.h"

class TrayPrefabs {
public:
    static constexpr const char* TableItemName = "UIPuzzleTableItem";
    static constexpr const char* TrayName = "UIPuzzleTable";
    static constexpr int SlotCount = 3;
    static constexpr float SlotWidth = 360;
    static constexpr float TrayHeight = 330;

    static UIPuzzleTableItem& MakeTableItem(engine::Scene& scene, engine::GameObject& parent);
    static engine::GameObject& TableItem(engine::Scene& scene, engine::GameObject& parent) {
        return MakeTableItem(scene, parent).gameObject();
    }
    // The tray's root carries the UIPuzzleTable; its panel starts pushed out of view to the right.
    static UIPuzzleTable& MakeTray(engine::Scene& scene, engine::GameObject& parent);
    static engine::GameObject& Tray(engine::Scene& scene, engine::GameObject& parent) {
        return MakeTray(scene, parent).gameObject();
    }
};
