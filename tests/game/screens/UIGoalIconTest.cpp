/*
 * Tests a single goal icon without a banner or a level around it. Goals are handed straight to
 * SetGoal, whose two flags ask for the sound and the burst, and time is then stepped through the
 * pop animation. The tests check which picture is shown, when the count changes and how the tick
 * replaces the count once a goal is complete.
 */
#include <gtest/gtest.h>

#include <string>

#include "HudTestFixture.h"
#include "screens/HudPrefabs.h"

using namespace hud_test;
using Ornath::Data::BlockColor;
using Ornath::Data::Goal;
using Ornath::Data::GoalType;

namespace {

// The icon shows what is left, total minus current: a total of 6 with a current count of 2 reads
// "4".
Goal MakeGoal(GoalType type, int total, int current, BlockColor color = BlockColor::None) {
    Goal goal;
    goal.Type = type;
    goal.Total = total;
    goal.CurrentCount = current;
    goal.BlockColor = color;
    return goal;
}

class UIGoalIconTest : public HudTestFixture {
protected:
    UIGoalIconTest() : icon(HudPrefabs::MakeGoalIcon(Scene(), *canvas)) {}
    std::string Count() const { return icon._goalCount->text; }
    // Counts the active ones among all seven pictures. A result of 1 together with the expected
    // picture being active proves that the other six are off.
    int ActivePictures() const {
        int on = 0;
        for (auto* p : {&icon._star, &icon._magnet, &icon._ice, &icon._colorChangeRed,
                        &icon._colorChangeGreen, &icon._colorChangeBlue, &icon._timerBomb}) {
            on += (*p)->activeSelf() ? 1 : 0;
        }
        return on;
    }

    UIGoalIcon& icon;
};

}  // namespace

TEST_F(UIGoalIconTest, EachKindShowsExactlyItsOwnPicture) {
    struct Case {
        const char* name;
        Goal goal;
        // A pointer to a member, so that each row can name the picture it expects; it is applied
        // to the icon under test with the .* operator.
        engine::Handle<engine::GameObject> UIGoalIcon::*picture;  // null: no picture
        BlockColor recordedColor;
    };
    // One icon goes through all the rows, so their order matters. A goal that is not a colour
    // change leaves the recorded colour alone: magnet still has Red from the row before it, and
    // bomb still has Blue. Moving a row changes the colours expected after it.
    const Case cases[] = {
        {"star", MakeGoal(GoalType::Star, 3, 0), &UIGoalIcon::_star, BlockColor::None},
        {"red", MakeGoal(GoalType::ColorChange, 3, 0, BlockColor::Red), &UIGoalIcon::_colorChangeRed,
         BlockColor::Red},
        {"magnet", MakeGoal(GoalType::Magnet, 3, 0), &UIGoalIcon::_magnet, BlockColor::Red},
        {"green", MakeGoal(GoalType::ColorChange, 3, 0, BlockColor::Green), &UIGoalIcon::_colorChangeGreen,
         BlockColor::Green},
        {"ice", MakeGoal(GoalType::Ice, 3, 0), &UIGoalIcon::_ice, BlockColor::Green},
        {"blue", MakeGoal(GoalType::ColorChange, 3, 0, BlockColor::Blue), &UIGoalIcon::_colorChangeBlue,
         BlockColor::Blue},
        {"bomb", MakeGoal(GoalType::TimerBomb, 3, 0), &UIGoalIcon::_timerBomb, BlockColor::Blue},
        {"orange has no picture", MakeGoal(GoalType::ColorChange, 3, 0, BlockColor::Orange), nullptr,
         BlockColor::Orange},
        {"dice has no picture", MakeGoal(GoalType::Dice, 3, 0), nullptr, BlockColor::Orange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        icon.SetGoal(c.goal, false, false);
        EXPECT_EQ(icon.GoalType(), c.goal.Type);
        EXPECT_EQ(icon.BlockColor(), c.recordedColor) << "only colour-change goals record their colour";
        if (c.picture) {
            EXPECT_EQ(ActivePictures(), 1);
            EXPECT_TRUE((icon.*c.picture)->activeSelf());
            EXPECT_EQ(icon.CurrentIcon(), (icon.*c.picture).Get());
        } else {
            EXPECT_EQ(ActivePictures(), 0);
            EXPECT_EQ(icon.CurrentIcon(), nullptr);
        }
    }
}

// The count changes only when the pop ends (0.2 s up to 1.1, 0.1 s back), so a flying block lands on the
// old number; the sound and the burst are each asked for separately.
TEST_F(UIGoalIconTest, ACountDownPopsTheIconAndThenShowsTheRemainder) {
    // Gives the icon an old number, so the test can tell the count before the pop from the count
    // after it.
    icon.SetCount(6);
    icon.SetGoal(MakeGoal(GoalType::Star, 6, 2), true, false);
    EXPECT_EQ(Sounds(SoundId::StarCollected), 1);
    EXPECT_EQ(icon._starEffect->PlayCount(), 0);
    Run(0.2);
    EXPECT_NEAR(icon.transform().LocalScale().x, 1.1f, 0.01f);
    EXPECT_EQ(Count(), "6");
    // 0.2 + 0.12 = 0.32 s, just past the 0.3 s pop, so the remainder 6 - 2 = 4 has been written.
    Run(0.12);
    EXPECT_EQ(Count(), "4");
    EXPECT_FLOAT_EQ(icon.transform().LocalScale().x, 1.f);

    // The flags are swapped this time: the sound total must stay at 1 while the burst plays once.
    icon.SetGoal(MakeGoal(GoalType::Star, 6, 3), false, true);
    EXPECT_EQ(Sounds(SoundId::StarCollected), 1);
    EXPECT_EQ(icon._starEffect->PlayCount(), 1);
    EXPECT_TRUE(icon._starEffect->IsPlaying());
    Run(0.35);
    EXPECT_EQ(Count(), "3");
    EXPECT_FALSE(icon._finishIcon->activeSelf());
}

TEST_F(UIGoalIconTest, TheLastBlockHidesTheCountAndSettlesTheTickWithAnOvershoot) {
    icon.SetCount(1);
    // All 3 of 3 are collected, so the remainder is 0 and the finishing animation runs instead of
    // the ordinary pop.
    icon.SetGoal(MakeGoal(GoalType::Ice, 3, 3), true, true);
    engine::GameObject& tick = *icon._finishIcon;
    EXPECT_FALSE(icon._goalCount->gameObject().activeSelf()) << "the count goes at once";
    Run(0.1);
    EXPECT_NEAR(icon.transform().LocalScale().x, 1.2f, 0.01f);
    // Stops one frame short of 0.2 s, where the tick must still be hidden. The two single frames
    // that follow step over that point and catch the tick close to its starting size.
    Run(0.1 - 1.0 / 60);
    EXPECT_FALSE(tick.activeSelf());
    Frame();
    Frame();
    EXPECT_TRUE(tick.activeSelf());
    EXPECT_GE(tick.transform().LocalScale().x, 0.8f) << "the tick starts at 0.8";
    EXPECT_LT(tick.transform().LocalScale().x, 0.95f);
    // The overshoot is brief, so the largest scale over 15 frames, 0.25 s, is recorded; by the end
    // of that span the tick must have settled at 1.
    float peak = 0;
    for (int i = 0; i < 15; ++i) {
        Frame();
        peak = std::max(peak, tick.transform().LocalScale().x);
    }
    EXPECT_GT(peak, 1.02f) << "OutBack with overshoot 2.5 passes the end";
    EXPECT_FLOAT_EQ(tick.transform().LocalScale().x, 1.f);
    EXPECT_FLOAT_EQ(icon.transform().LocalScale().x, 1.f);
    EXPECT_EQ(Count(), "1") << "a finished goal never rewrites the hidden count";
}
