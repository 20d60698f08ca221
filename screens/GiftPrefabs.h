#pragma once
// Prefab builders of the menus screen's two gift panels, for the scene assembly. Each builds a full-screen
// layer under `parent` (a UI object of the 1080 by 1920 reference canvas) with its canvas group, a backdrop
// that catches every touch and the content, sets the fields the editor would set, binds its buttons and
// returns the panel. The panels start hidden; the main menu's buttons call
// UIDailyGiftPanel::OnDailyGiftClick and UITurnplatePanel::OnOpenClick.
//
// Daily gift ("UIDailyGiftPanel"): the content ("Content") rests below the screen and slides up to the
// centre; seven day items "Day1".."Day7" (amounts from assets/config/DailyGiftConfigSO.json), the buttons
// "ClaimButton" and "ExitButton", and the coin emitter whose coins fly to `coinTarget` (normally the main
// menu's coin counter icon; the emitter itself when null).
//
// Prize wheel ("UITurnplatePanel"): the content grows from nothing; the wheel "UITurnplate" with its board
// "Board" (six segments "Reward0".."Reward5", rewards from assets/config/RewardConfigSO.json), the pointer
// above it, the centre icon "GoIcon", and the buttons "FreeDrawButton", "CoinDrawButton" and "ExitButton".
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "screens/UIDailyGiftItem.h"
#include "screens/UIDailyGiftPanel.h"
#include "screens/UIFreeButton.h"
#include "screens/UITurnplatePanel.h"
#include "screens/UITurnplateReward.h"

class GiftPrefabs {
public:
    static constexpr float ContentRestY = -1500;  // where the daily gift's content waits, below the screen
    // The wheel's editor values: a spin takes 4 to 5 seconds and about 7 to 8 turns (the top speed caps
    // it, so the three turn counts stop the board at three well-spread places, none near a boundary).
    static constexpr float AngleAcceleration = 720;
    static constexpr float MaxAngleSpeed = 1200;

    static UIDailyGiftPanel& MakeDailyGiftPanel(engine::Scene& scene, engine::GameObject& parent,
                                                engine::GameObject* coinTarget);
    static UITurnplatePanel& MakeTurnplatePanel(engine::Scene& scene, engine::GameObject& parent);

    // Parts, for the builders above.
    static UIDailyGiftItem& MakeDailyGiftItem(engine::Scene& scene, engine::GameObject& parent, int day,
                                              int amount, engine::Vector2 size, engine::Vector2 position);
    static UITurnplateReward& MakeTurnplateReward(engine::Scene& scene, engine::GameObject& parent,
                                                  int index);
    static UIFreeButton& MakeFreeButton(engine::Scene& scene, engine::GameObject& parent,
                                        engine::Vector2 position);
};
