#pragma once
// Prefab builders of the menus, for the scene assembly. MakeMenusCanvas lays out the whole menus layer in
// drawing order — main menu, level list over it, settings panel, and the loading screen on top — wires
// every button and hands back the parts the rest of the scene needs. The store is built elsewhere; the
// canvas only switches it. Positions are from the screen's centre of the 1080 by 1920 reference canvas.
//
// Main menu: the coin and credits counters and the settings gear at the top, the title, the continue button, the
// endless game, the level list, a row of the daily gift, the prize wheel and the store, and the version
// label. The daily gift and prize wheel buttons have no listener: whoever builds those panels binds them.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "screens/UIAudioSwitcher.h"
#include "screens/UICanvas.h"
#include "screens/UICoinCounter.h"
#include "screens/UICreditsCounter.h"
#include "screens/UILastLevelButton.h"
#include "screens/UILevelListMenu.h"
#include "screens/UILoading.h"
#include "screens/UIMainMenu.h"
#include "screens/UISettingMenu.h"

class UIStoreMenu;

// The main menu's buttons, by object name.
struct MainMenuButtons {
    engine::Button* continueLevel = nullptr;  // "UILastLevelButton"
    engine::Button* play = nullptr;           // "PlayButton": the endless game
    engine::Button* levels = nullptr;         // "LevelsButton"
    engine::Button* settings = nullptr;       // "SettingsButton"
    engine::Button* store = nullptr;          // "StoreButton"
    engine::Button* dailyGift = nullptr;      // "DailyGiftButton", no listener
    engine::Button* prizeWheel = nullptr;     // "PrizeWheelButton", no listener
};

// What the builder made, for wiring during the assembly (do not keep these pointers across frames).
struct MenusScreen {
    engine::GameObject* root = nullptr;  // "UICanvas"
    UICanvas* canvas = nullptr;
    UIMainMenu* mainMenu = nullptr;
    MainMenuButtons buttons;
    UILastLevelButton* continueButton = nullptr;
    UICoinCounter* coinCounter = nullptr;
    engine::GameObject* coinIcon = nullptr;  // the counter's coin picture, where coin bursts land
    UICreditsCounter* creditsCounter = nullptr;
    UILevelListMenu* levelList = nullptr;
    UISettingMenu* settings = nullptr;
    UIAudioSwitcher* soundSwitch = nullptr;
    UIAudioSwitcher* musicSwitch = nullptr;
    UILoading* loading = nullptr;
};

class MenuPrefabs {
public:
    static constexpr const char* Title = "Ornath Blocks";
    static constexpr const char* ObjectName = "UICanvas";
    // Used when the builder makes its own root canvas: above the gameplay canvas, below the popups.
    static constexpr int SortingOrder = 100;
    static constexpr float TopBarY = 860;
    static constexpr float PanelRestY = -1500;  // the settings panel waits below the screen

    // The whole menus layer. With a parent it is a full-screen child of it; without one it is a root
    // canvas of its own, with a language tool for its labels. `store` and the two gameplay objects may be
    // null (the canvas skips what it lacks); a gameplay object without a canvas group is given one.
    static MenusScreen MakeMenusCanvas(engine::Scene& scene, engine::GameObject* parent, UIStoreMenu* store,
                                       engine::GameObject* gameplayUICanvas,
                                       engine::GameObject* gameplayCanvas);

    // The parts, each under `parent` (full-screen where it says so). The main menu fills `out`'s main-menu
    // fields; the canvas buttons are bound by MakeMenusCanvas.
    static UIMainMenu& MakeMainMenu(engine::Scene& scene, engine::GameObject& parent, MenusScreen& out);
    static UILevelListMenu& MakeLevelListMenu(engine::Scene& scene, engine::GameObject& parent);
    static UISettingMenu& MakeSettingMenu(engine::Scene& scene, engine::GameObject& parent, MenusScreen& out);
    static UILoading& MakeLoading(engine::Scene& scene, engine::GameObject& parent);
    // An on/off switch for the music (`isMusic`) or the sound effects: a button with an "On" and an "Off"
    // picture, 220 by 110 at `position`. Every screen with these switches uses this one look.
    static UIAudioSwitcher& MakeAudioSwitch(engine::Scene& scene, engine::GameObject& parent, const char* name,
                                            bool isMusic, engine::Vector2 position);
    // The level list's templates: a page of 12 buttons in 3 columns and 4 rows, and a page dot.
    static engine::GameObject& MakeLevelPage(engine::Scene& scene, engine::GameObject& parent);
    static engine::GameObject& MakeLevelPageDot(engine::Scene& scene, engine::GameObject& parent);
};
