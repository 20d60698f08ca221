/*
 * Lists the popup templates and fills the engine's prefab registry, handing the framework, HUD and
 * reward sets to their own Register functions and adding the board and tray prefabs here.
 */
#include "app/scene/GamePrefabs.h"

#include "foundation/FrameworkPrefabs.h"
#include "gameplay/BoardPrefabs.h"
#include "screens/HudPrefabs.h"
#include "screens/RewardPrefabs.h"
#include "screens/TrayPrefabs.h"

namespace ornath::app {

const char* const GamePrefabs::kPopups[] = {
    "ConfirmationPopupUI_BasicText",
    "ConfirmationPopupUI_RichText",
    "ObtainItemPopupUI",
    "FreeObtainItemPopupUI",
    "RandomRewardPopupUI",
};
// Counted here because the header declares the array without a size, so sizeof cannot be applied
// to it elsewhere.
const int GamePrefabs::kPopupCount = static_cast<int>(sizeof(kPopups) / sizeof(kPopups[0]));

void GamePrefabs::Register(engine::PrefabRegistry& prefabs) {
    FrameworkPrefabs::Register(prefabs);
    auto add = [&](const char* name, engine::PrefabRegistry::Builder builder) {
        // A name already registered keeps its builder.
        if (!prefabs.Has(name)) prefabs.Register(name, std::move(builder));
    };
    add(BoardPrefabs::WoodCubeName, &BoardPrefabs::WoodCube);
    add(BoardPrefabs::BlockName, &BoardPrefabs::BlockPrefab);
    add(TrayPrefabs::TableItemName, &TrayPrefabs::TableItem);
    add(TrayPrefabs::TrayName, &TrayPrefabs::Tray);
    HudPrefabs::Register(prefabs);
    RewardPrefabs::Register(prefabs);
}

}  // namespace ornath::app
