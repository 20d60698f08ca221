#pragma once
// Prefab builders of the gameplay HUD, for the scene assembly: each builds its widget under `parent` (a UI
// object of the 1080 by 1920 reference canvas, or a part of it), sets the fields the editor would set, binds
// its buttons, and returns the widget's component. MakeGameplayHud puts all of them together on one
// full-screen layer, in drawing order; the board and the tray are the board's own and go between the
// background canvas and this layer. The main view (MakeCameraViewport) is meant to hold the background, the
// board and the HUD, so a jiggle moves the whole picture.
//
// Layout in reference units from the screen's centre: the top bar (coins, level label, pause) at y 860, the
// score or goal banner at y 680, the board area centred at y 120 (9 cells of 94), the boosters at y -790.
#include "engine/core/GameObject.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/core/Scene.h"
#include "screens/CameraViewport.h"
#include "screens/GameplayUICanvas.h"
#include "screens/UICoinCounter.h"
#include "screens/UICreditsCounter.h"
#include "screens/UIGameFailMenu.h"
#include "screens/UIGameFailReplayMenu.h"
#include "screens/UIGamePauseMenu.h"
#include "screens/UIGameplayBgCanvas.h"
#include "screens/UIGamplayCanvas.h"
#include "screens/UIGoalBanner.h"
#include "screens/UIGoalContainer.h"
#include "screens/UIGoalIcon.h"
#include "screens/UIGoalTip.h"
#include "screens/UILevelNumber.h"
#include "screens/UILevelWinEffect.h"
#include "screens/UINewRecordEffect.h"
#include "screens/UIRandomCoin.h"
#include "screens/UIRandomCoinEmitter.h"
#include "screens/UIRankBanner.h"
#include "screens/UIRefreshButton.h"
#include "screens/UIRotateButton.h"
#include "screens/UIScoreEffect.h"
#include "screens/UITutorialController.h"

class HudPrefabs {
public:
    static constexpr float CellSize = 94;
    static constexpr int BoardCells = 9;
    static constexpr engine::Vector2 BoardCentre{0, 120};
    static constexpr float TopBarY = 860;
    static constexpr float BannerY = 680;
    static constexpr float BoosterY = -790;
    static constexpr const char* GoalIconName = "UIGoalIcon";
    static constexpr const char* RandomCoinName = "UIRandomCoin";
    static constexpr const char* GameplayHudName = "GameplayUICanvas";

    // ---- Boosters and counters ----
    // The coin counter's coin picture is the child "CoinIcon" (where bonus coins fly to).
    static UICoinCounter& MakeCoinCounter(engine::Scene& scene, engine::GameObject& parent);
    static UICreditsCounter& MakeCreditsCounter(engine::Scene& scene, engine::GameObject& parent);
    // Pressing the refresh face asks the scene's tray to refresh; pressing the rotate face toggles the
    // touch input's rotate mode.
    static UIRefreshButton& MakeRefreshButton(engine::Scene& scene, engine::GameObject& parent);
    static UIRotateButton& MakeRotateButton(engine::Scene& scene, engine::GameObject& parent);

    // ---- Goals ----
    static UIGoalIcon& MakeGoalIcon(engine::Scene& scene, engine::GameObject& parent);
    static engine::GameObject& GoalIcon(engine::Scene& scene, engine::GameObject& parent) {
        return MakeGoalIcon(scene, parent).gameObject();
    }
    static UIGoalTip& MakeGoalTip(engine::Scene& scene, engine::GameObject& parent);
    // Flights run under `effectAnchor` (the banner's parent when null) and the banner returns to `parent`,
    // at the end of its children: give it a parent of its own to keep its place in the drawing order.
    static UIGoalBanner& MakeGoalBanner(engine::Scene& scene, engine::GameObject& parent,
                                        engine::GameObject* effectAnchor = nullptr);
    static UIGoalContainer& MakeGoalContainer(engine::Scene& scene, engine::GameObject& parent);

    // ---- Score ----
    // The best-score display is the child "BestScore" (where the new-record badge lands).
    static UIRankBanner& MakeRankBanner(engine::Scene& scene, engine::GameObject& parent);
    static UIScoreEffect& MakeScoreEffect(engine::Scene& scene, engine::GameObject& parent);
    // The badge lands on `target` (the effect's own object when null).
    static UINewRecordEffect& MakeNewRecordEffect(engine::Scene& scene, engine::GameObject& parent,
                                                  engine::GameObject* target = nullptr);

    // ---- Effects ----
    static UILevelWinEffect& MakeLevelWinEffect(engine::Scene& scene, engine::GameObject& parent);
    static UIRandomCoin& MakeRandomCoin(engine::Scene& scene, engine::GameObject& parent);
    static engine::GameObject& RandomCoin(engine::Scene& scene, engine::GameObject& parent) {
        return MakeRandomCoin(scene, parent).gameObject();
    }
    // Coins fly to `target` (the emitter's own object when null).
    static UIRandomCoinEmitter& MakeRandomCoinEmitter(engine::Scene& scene, engine::GameObject& parent,
                                                      engine::GameObject* target = nullptr);

    // ---- Menus ----
    static UIGameFailMenu& MakeGameFailMenu(engine::Scene& scene, engine::GameObject& parent);
    static UIGameFailReplayMenu& MakeGameFailReplayMenu(engine::Scene& scene, engine::GameObject& parent);
    static UIGamePauseMenu& MakeGamePauseMenu(engine::Scene& scene, engine::GameObject& parent);

    // ---- Small widgets and canvases ----
    static UILevelNumber& MakeLevelNumber(engine::Scene& scene, engine::GameObject& parent);
    // The hand (inactive until a step starts) lies over the board area.
    static UITutorialController& MakeTutorialHand(engine::Scene& scene, engine::GameObject& parent);
    // A full-screen object that carries the main view; build the gameplay screens under it.
    static CameraViewport& MakeCameraViewport(engine::Scene& scene, engine::GameObject& parent);
    // The background layer of the gameplay screen (a plain backdrop).
    static UIGameplayBgCanvas& MakeGameplayBg(engine::Scene& scene, engine::GameObject& parent);
    // Everything above, on one full-screen layer "GameplayUICanvas" with its canvas group, the gameplay
    // canvas and its pause button. The returned holder hands out the layer's canvas group.
    static GameplayUICanvas& MakeGameplayHud(engine::Scene& scene, engine::GameObject& parent);

    // Registers the templates (goal icon, bonus coin) and the whole HUD under the names above; names already
    // registered are left as they are.
    static void Register(engine::PrefabRegistry& prefabs);
};
