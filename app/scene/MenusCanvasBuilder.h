#pragma once
// The menus screen, one root canvas above the gameplay screen and below the framework's popups, translated
// by its language tool. Under the menus canvas, in drawing order: the main menu, the level list, the store
// (with a coin counter of its own, since the main menu's is hidden while the store shows), the daily gift,
// the prize wheel, the settings panel and last the loading screen. The main menu also carries the one-time
// social login reward button.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "screens/MenuPrefabs.h"

class FBLoginBtn;
class UIDailyGiftPanel;
class UIStoreMenu;
class UITurnplatePanel;

namespace ornath::app {

struct MenusParts {
    engine::GameObject* root = nullptr;
    MenusScreen menus;
    UIStoreMenu* store = nullptr;
    UIDailyGiftPanel* dailyGift = nullptr;
    UITurnplatePanel* prizeWheel = nullptr;
    FBLoginBtn* loginReward = nullptr;
};

class MenusCanvasBuilder {
public:
    static constexpr const char* ObjectName = "MenusScreen";
    static constexpr int SortingOrder = 100;

    // Built inactive; the assembly wakes it with the gameplay screen, before the first frame, so the level
    // list hears the save that the first frame announces.
    static MenusParts Build(engine::Scene& scene, engine::GameObject* gameplayHud,
                            engine::GameObject* gameplayScreen);

private:
    // The store's own coin counter; its add button is left out (the store is already open).
    static engine::GameObject* StoreCoinTarget(engine::Scene& scene, engine::GameObject& store);
    static void PutBefore(engine::GameObject& object, engine::GameObject& next);
    static FBLoginBtn& MakeLoginReward(engine::Scene& scene, engine::GameObject& mainMenu,
                                       engine::GameObject* coinTarget);
};

}  // namespace ornath::app
