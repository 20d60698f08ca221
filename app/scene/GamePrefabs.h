#pragma once
// Every prefab the game's scene instantiates by name, registered with the engine before anything is built:
// the framework's popups and overlay (the popup manager learns its templates when it wakes, so they must be
// known first), the board's cube and block, the tray and its slot, and the HUD's templates.
#include "engine/core/PrefabRegistry.h"

namespace ornath::app {

class GamePrefabs {
public:
    static void Register(engine::PrefabRegistry& prefabs);
    // The popup templates the popup manager lists, by prefab name.
    static const char* const kPopups[];
    static const int kPopupCount;
};

}  // namespace ornath::app
