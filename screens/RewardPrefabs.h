#pragma once
// Builders of the reward screens, for the scene assembly:
// - the random reward popup "RandomRewardPopupUI" (a popup template: register it with the engine's prefabs,
//   then with the popup manager, by listing its name in the manager's `_popups` before the manager wakes
//   or by RegisterPopups afterwards) and its item view "ItemUI";
// - the level reward menu, a full-screen panel meant to lie over the gameplay HUD (give it the HUD's
//   layer as parent, after the other menus), whose coins fly to `coinTarget`, normally the HUD coin
//   counter's child "CoinIcon".
#include "engine/core/GameObject.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/core/Scene.h"
#include "screens/ItemUI.h"
#include "screens/RandomRewardPopupUI.h"
#include "screens/UILevelRewardMenu.h"

class PopupManager;

class RewardPrefabs {
public:
    static constexpr const char* RandomRewardPopupName = "RandomRewardPopupUI";
    static constexpr const char* ItemViewName = "ItemUI";
    static constexpr const char* LevelRewardMenuName = "UILevelRewardMenu";
    // Where the level reward panel rests while hidden, below the screen.
    static constexpr float HiddenPanelY = -1500;

    static ItemUI& MakeItemView(engine::Scene& scene, engine::GameObject& parent);
    static engine::GameObject& ItemView(engine::Scene& scene, engine::GameObject& parent) {
        return MakeItemView(scene, parent).gameObject();
    }
    // Buttons "ClaimButton" and "GiveUpButton"; the item views go under "ItemContainer".
    static RandomRewardPopupUI& MakeRandomRewardPopup(engine::Scene& scene, engine::GameObject& parent);
    static engine::GameObject& RandomRewardPopup(engine::Scene& scene, engine::GameObject& parent) {
        return MakeRandomRewardPopup(scene, parent).gameObject();
    }
    // Buttons "ClaimButton" and "ClaimX2Button"; a null target lands the coins on the panel's coin picture.
    static UILevelRewardMenu& MakeLevelRewardMenu(engine::Scene& scene, engine::GameObject& parent,
                                                  engine::GameObject* coinTarget);

    // Registers the popup and the item view under the names above; names already registered are left.
    static void Register(engine::PrefabRegistry& prefabs);
    // Adds the popup template to a manager that is awake already; true when it is registered afterwards.
    static bool RegisterPopups(PopupManager& popups);
};
