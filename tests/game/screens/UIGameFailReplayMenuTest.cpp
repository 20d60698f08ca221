/*
 * Checks the menu shown after a level loss is confirmed: how it slides in and out, and what its
 * two buttons do to the level. The fixture starts level 3 and ConfirmLoss opens the menu directly
 * through the game manager, so no offer is involved. Tests then press a button and read the
 * recorded level starts, exits, advertisement calls and saved state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudTestFixture.h"
#include "screens/HudPrefabs.h"

using namespace hud_test;

namespace {

class UIGameFailReplayMenuTest : public HudTestFixture {
protected:
    UIGameFailReplayMenuTest() : menu(HudPrefabs::MakeGameFailReplayMenu(Scene(), *canvas)) {
        Game().OnLevelExit.Add([this](bool) { ++exits; });
        Game().OnLevelStart.Add([this](int id, GameMode, bool isNew) { starts.push_back({id, isNew}); });
        Frame();
        // Read before the first loss, as the hidden position the panel has to return to after each
        // button.
        rest = Panel().LocalPosition();
        Game().StartLevel(3);
        // Forgets the fixture's own start of level 3, so that the list holds just the starts a
        // test causes. A test expecting one restart can then compare the whole list.
        starts.clear();
    }
    float Alpha() const { return menu.GetComponent<engine::CanvasGroup>()->alpha; }
    engine::Transform& Panel() const { return menu._container->transform(); }
    bool Press(const char* button) { return HudTestFixture::Press(menu.gameObject(), button); }
    // A confirmed loss of the level, with the menu slid in.
    void ConfirmLoss() {
        Game().ConfirmGameFail();
        Run(0.85);
    }

    UIGameFailReplayMenu& menu;
    engine::Vector3 rest;
    int exits = 0;
    std::vector<std::pair<int, bool>> starts;
};

}  // namespace

TEST_F(UIGameFailReplayMenuTest, AConfirmedLossSlidesTheMenuInAndEachButtonSlidesItOut) {
    EXPECT_EQ(Alpha(), 0.f);
    for (const char* button : {"Replay", "ExitLevel"}) {
        SCOPED_TRACE(button);
        if (std::string(button) == "ExitLevel") Game().StartLevel(3);
        ConfirmLoss();
        EXPECT_EQ(Alpha(), 1.f);
        EXPECT_EQ(Panel().LocalPosition(), engine::Vector3(0, 0, 0));
        EXPECT_NEAR(menu._bg->color.a, 0.7f, 0.01f);
        ASSERT_TRUE(Press(button));
        // The menu counts as closed from the press on, while the slide and fade still need the
        // time that is run next.
        EXPECT_FALSE(menu.IsOpen());
        Run(0.85);
        EXPECT_EQ(Alpha(), 0.f);
        EXPECT_EQ(Panel().LocalPosition(), rest);
        EXPECT_FLOAT_EQ(menu._bg->color.a, 0.f);
    }
}

TEST_F(UIGameFailReplayMenuTest, ReplayRestartsTheLevelAsANewGameOnce) {
    ConfirmLoss();
    ads->calls.clear();
    ASSERT_TRUE(Press("Replay"));
    EXPECT_FALSE(Press("Replay")) << "a double tap acts once";
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"ShowInterstitial(Replay,Replay)"}));
    EXPECT_EQ(Sounds(SoundId::ButtonClickClose), 1);
    EXPECT_EQ(exits, 1);
    // One entry means that the double tap restarted the level once; true marks the start as a new
    // game rather than a resumed one.
    EXPECT_EQ(starts, (std::vector<std::pair<int, bool>>{{3, true}}));
}

TEST_F(UIGameFailReplayMenuTest, ExitLeavesForTheMainMenuAndResetsTheLevel) {
    ConfirmLoss();
    ads->calls.clear();
    ASSERT_TRUE(Press("ExitLevel"));
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"ShowInterstitial(Exit,Exit)"}));
    EXPECT_EQ(Game().GameState(), GameState::MainMenu);
    EXPECT_TRUE(Saves().IsLevelNewGame(3)) << "the saved level is reset";
    EXPECT_TRUE(starts.empty());
}
