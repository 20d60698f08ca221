/*
 * Follows the win effect frame by frame: the light and lettering appear first, the circle light
 * joins at 0.5 s, the lettering overshoots, then grows and fades, and everything is switched off
 * with its colour restored. One helper checks a whole run and is used twice, because leftovers of
 * the first run would spoil the second. The milestones count from the win event, so no frame may
 * pass between raising it and calling the helper.
 */
#include <gtest/gtest.h>

#include "HudTestFixture.h"
#include "screens/HudPrefabs.h"

using namespace hud_test;

namespace {

class UILevelWinEffectTest : public HudTestFixture {
protected:
    UILevelWinEffectTest() : effect(HudPrefabs::MakeLevelWinEffect(Scene(), *canvas)) {
        effect._levelCompleteText->color = engine::Color(0.9f, 0.5f, 0.1f, 1);  // as the editor left it
        // Switching off and on again makes the effect enable itself anew, now with the colour set
        // above. The colour must therefore be set before this.
        effect.gameObject().SetActive(false);
        effect.gameObject().SetActive(true);  // stores that colour
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    bool On(const engine::Handle<engine::Image>& image) const { return image->gameObject().activeSelf(); }
    // Reads x alone, which stands for the whole scale as long as images are scaled evenly.
    float Scale(const engine::Handle<engine::Image>& image) const {
        return image->transform().LocalScale().x;
    }

    // Walks one run from its first frame and checks its milestones.
    void ExpectOneRun() {
        EXPECT_TRUE(On(effect._bgLight));
        EXPECT_TRUE(On(effect._levelCompleteText));
        EXPECT_FLOAT_EQ(Scale(effect._levelCompleteText), 0.f);
        EXPECT_FALSE(On(effect._circleLight));
        // At 60 frames a second, 28 frames are 0.47 s and three more make 0.52 s, one look on
        // either side of 0.5 s.
        Frames(28);  // 0.47 s
        EXPECT_FALSE(On(effect._circleLight));
        Frames(3);  // 0.52 s
        EXPECT_TRUE(On(effect._circleLight)) << "the circle light comes at 0.5 s";
        EXPECT_LT(Scale(effect._circleLight), 0.05f);
        EXPECT_NEAR(Scale(effect._bgLight), 0.9f, 0.05f);
        float peak = 0;
        // 31 + 56 = 87 frames, or 1.45 s. The overshoot is brief, so the largest scale is
        // collected at every frame.
        for (int i = 0; i < 56; ++i) {  // to 1.45 s
            Frame();
            peak = std::max(peak, Scale(effect._levelCompleteText));
        }
        EXPECT_GT(peak, 1.1f) << "from 0.9 to 1 with an overshoot of 10 peaks past 1.1";
        EXPECT_NEAR(Scale(effect._levelCompleteText), 1.f, 0.1f);
        EXPECT_NEAR(Scale(effect._bgLight), 1.f, 0.1f);
        Frames(3);  // 1.5 s
        Run(1.0);   // 2.5 s: grown and faded
        EXPECT_NEAR(Scale(effect._levelCompleteText), 3.f, 0.05f);
        EXPECT_NEAR(effect._levelCompleteText->color.a, 0.f, 0.02f);
        EXPECT_GT(Scale(effect._circleLight), 2.f);
        EXPECT_TRUE(On(effect._circleLight));
        // Ends at 3.55 s, slightly past the end of the run.
        Run(1.05);  // 3.5 s: over
        EXPECT_FALSE(On(effect._bgLight));
        EXPECT_FALSE(On(effect._levelCompleteText));
        EXPECT_FALSE(On(effect._circleLight));
        EXPECT_EQ(effect._levelCompleteText->color, engine::Color(0.9f, 0.5f, 0.1f, 1))
            << "colour and alpha back";
        EXPECT_FLOAT_EQ(Scale(effect._levelCompleteText), 1.f);
        EXPECT_EQ(effect._bgLight->color, engine::Color(0.9f, 0.5f, 0.1f, 1))
            << "the light takes the lettering's colour";
    }

    UILevelWinEffect& effect;
};

}  // namespace

TEST_F(UILevelWinEffectTest, AWinPlaysTheWholeBurstAndLaterWinsReplayItFromTheStart) {
    Game().OnLevelWin.Invoke();
    EXPECT_EQ(Sounds(SoundId::LevelWin), 1);
    EXPECT_EQ(effect._levelCompleteEffect->PlayCount(), 1);
    ExpectOneRun();

    Game().OnLevelWin.Invoke();
    EXPECT_EQ(Sounds(SoundId::LevelWin), 2);
    EXPECT_EQ(effect._levelCompleteEffect->PlayCount(), 2);
    ExpectOneRun();
}

// The end-of-level sequence raises the win 3 s (real time) after the winning move.
TEST_F(UILevelWinEffectTest, TheBurstStartsThreeSecondsAfterTheWinningMove) {
    Game().StartLevel(1);
    Run(2.1);
    Game().GameOver(true, GameOverType::Normal);
    // Stops 0.1 s short of the delay; the next 0.15 s lead 0.05 s past it, so the start is pinned
    // from both sides.
    Run(GameManager::WinToEffectSeconds - 0.1);
    EXPECT_FALSE(On(effect._levelCompleteText));
    Run(0.15);
    EXPECT_TRUE(On(effect._levelCompleteText));
    EXPECT_EQ(Sounds(SoundId::LevelWin), 1);
}
