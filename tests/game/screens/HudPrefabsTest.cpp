/*
 * Builds the whole gameplay HUD and checks its starting state, its wiring and the switch between
 * level and endless mode, then checks prefab registration on a bare registry.
 */
#include <gtest/gtest.h>

#include "HudTestFixture.h"
#include "screens/HudPrefabs.h"

using namespace hud_test;

// The assembled HUD is playable as built: the one goal tip the game manager needs, the screens hidden
// until their events, the bonus coins aimed at the coin counter.
TEST_F(HudTestFixture, TheGameplayHudBuildsEveryScreenReadyToPlay) {
    GameplayUICanvas& hud = HudPrefabs::MakeGameplayHud(Scene(), *canvas);
    // One frame lets the new components start before their state and subscriptions are read.
    Frame();
    ASSERT_NE(hud.CanvasGroup(), nullptr);
    // Exactly one: with none the tip would never show, and a second listener would answer the same
    // event twice.
    EXPECT_EQ(Game().OnGoalTipShow.Count(), 1);
    engine::GameObject& root = hud.gameObject();
    for (const char* hidden : {"UIGoalTip", "UIGameFailMenu", "UIGameFailReplayMenu", "UIGamePauseMenu"}) {
        SCOPED_TRACE(hidden);
        engine::GameObject* menu = root.FindDescendant(hidden);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->GetComponent<engine::CanvasGroup>()->alpha, 0.f);
        // Being invisible is not enough: a canvas group at alpha 0 that still blocks raycasts
        // would swallow touches meant for the board.
        EXPECT_FALSE(menu->GetComponent<engine::CanvasGroup>()->blocksRaycasts)
            << "lets the board be touched";
    }
    auto* emitter = root.FindDescendant("UIRandomCoinEmitter")->GetComponent<UIRandomCoinEmitter>();
    // The target is compared with the icon inside the counter, not the counter itself, so the
    // coins land on the picture.
    EXPECT_EQ(emitter->_targetAnchor.Get(), root.FindDescendant("UICoinCounter")->FindChild("CoinIcon"));
    EXPECT_EQ(&UIRandomCoinEmitter::Instance(), emitter) << "the scene's emitter is the singleton";

    // A level plays its tip into the banner; the endless mode swaps in the score.
    Game().StartLevel(6);
    // Gives the goal tip time to finish, since the banner's icons are counted right after it.
    Run(2.1);
    auto* banner = root.FindDescendant("UIGoalBanner")->GetComponent<UIGoalBanner>();
    EXPECT_EQ(banner->Icons().size(), 2u);
    EXPECT_EQ(root.FindDescendant("UIRankBanner")->GetComponent<engine::CanvasGroup>()->alpha, 0.f);
    // The level is left before the endless game starts, so the alphas below show the same two
    // banners changing places.
    Game().ExitCurrentLevel(false);
    Game().StartSudokuGame();
    EXPECT_EQ(root.FindDescendant("UIRankBanner")->GetComponent<engine::CanvasGroup>()->alpha, 1.f);
    EXPECT_EQ(banner->GetComponent<engine::CanvasGroup>()->alpha, 0.f);
}

TEST(HudPrefabsRegisterTest, RegistersTheTemplatesAndTheHudOnce) {
    engine::PrefabRegistry prefabs;
    // Set when the test's own builder runs, which tells it apart from the one HudPrefabs would
    // supply under the same name.
    bool ownBuilderKept = false;
    prefabs.Register(HudPrefabs::RandomCoinName,
                     [&](engine::Scene& scene, engine::GameObject& parent) -> engine::GameObject& {
                         ownBuilderKept = true;
                         return scene.CreateUIObject("Mine", &parent);
                     });
    // Runs after the test's registration on purpose: a name already taken must keep its builder,
    // while the missing names are filled in.
    HudPrefabs::Register(prefabs);
    EXPECT_TRUE(prefabs.Has(HudPrefabs::GoalIconName));
    EXPECT_TRUE(prefabs.Has(HudPrefabs::GameplayHudName));
    // The builder needs a scene to create its object in, so a plain engine is enough here and no
    // game fixture is used.
    engine::Engine engine;
    engine::GameObject& root = engine.scene().CreateUIObject("Root");
    (*prefabs.Find(HudPrefabs::RandomCoinName))(engine.scene(), root);
    EXPECT_TRUE(ownBuilderKept);
}
