/*
 * Drives the tutorial hand through events raised on a shared tutorial system and checks what the
 * player would see. The fixture wires controller, system and hand together; each test raises step
 * events or toggles the controller's object, then reads the hand's active state and animator flag.
 * The longest test also samples the finger and the target's mark frame by frame, because the
 * looping move can only be judged over time.
 */
#include <gtest/gtest.h>

#include <memory>

#include "HudTestFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/HudPrefabs.h"

using namespace hud_test;

namespace {

class UITutorialControllerTest : public HudTestFixture {
protected:
    UITutorialControllerTest() {
        engine::GameObject& holder = Scene().CreateUIObject("Holder", canvas);
        holder.SetActive(false);  // the tutorial is set before the controller wakes, as the editor would
        controller = &HudPrefabs::MakeTutorialHand(Scene(), holder);
        controller->_tutorialSystem = tutorial;
        holder.SetActive(true);
        hand = controller->_sudokuTutorialAnimator.Get();
    }
    // Reads the animator's bool by hashed name, so the tests see the same flag that drives the
    // loop.
    bool Playing() const { return hand->GetBool(TutorialHandAnimator::StringToHash("IsPlaying")); }

    std::shared_ptr<TutorialSystem> tutorial = std::make_shared<TutorialSystem>();
    UITutorialController* controller = nullptr;
    TutorialHandAnimator* hand = nullptr;
};

}  // namespace

TEST_F(UITutorialControllerTest, EndlessStepsShowTheMoveFromTheTrayToTheTargetAgainAndAgain) {
    const engine::Vector2 from{200, 500}, to{600, 1100};
    // The path is set while the hand is still hidden; the step event then has to show the hand and
    // start the loop.
    hand->SetPath(from, to);
    EXPECT_FALSE(hand->gameObject().activeSelf());
    tutorial->RaiseStepStarted(GameMode::Sudoku);
    EXPECT_TRUE(hand->gameObject().activeSelf());
    EXPECT_TRUE(Playing());
    EXPECT_TRUE(hand->IsAnimating());

    engine::Image& finger = *hand->_finger;
    engine::CanvasGroup& mark = *hand->_mark;
    int arrivals = 0, departures = 0;
    bool atTarget = false, atTray = false, passedBetween = false;
    // Each extreme starts at the opposite end of its range, so the samples have to move it before
    // the checks below can pass.
    float pressed = 1, dimmest = 1, brightest = 0;
    // Sampling 2.2 loops leaves room for two whole passes plus a margin, which the checks for at
    // least two departures and arrivals need.
    for (double t = 0; t < 2.2 * TutorialHandAnimator::LoopSeconds; t += kFrame) {
        Frame();
        const engine::Vector2 at = finger.transform().Position().xy();
        const bool shown = finger.color.a > 0.5f;
        const bool nowAtTarget = shown && engine::Vector2::Distance(at, to) < 1;
        const bool nowAtTray = shown && engine::Vector2::Distance(at, from) < 1;
        // Counts only the frame on which the finger gets there: ten frames in a row resting on the
        // target add one arrival, not ten.
        arrivals += nowAtTarget && !atTarget ? 1 : 0;
        departures += nowAtTray && !atTray ? 1 : 0;
        atTarget = nowAtTarget;
        atTray = nowAtTray;
        // With x running from 200 to 600, only a visible finger between 250 and 550 counts, so a
        // jump from tray to target would not pass.
        if (shown && !nowAtTarget && !nowAtTray && at.x > from.x + 50 && at.x < to.x - 50)
            passedBetween = true;
        if (!nowAtTray && !nowAtTarget && shown)
            pressed = std::min(pressed, finger.transform().LocalScale().x);
        dimmest = std::min(dimmest, mark.alpha);
        brightest = std::max(brightest, mark.alpha);
    }
    EXPECT_GE(departures, 2) << "the move starts on the tray's piece each time";
    EXPECT_GE(arrivals, 2) << "and ends on the target, again and again";
    EXPECT_TRUE(passedBetween);
    EXPECT_LT(pressed, 0.9f) << "the finger holds the piece pressed while it carries it";
    EXPECT_LT(dimmest, 0.7f) << "the target's mark pulses";
    EXPECT_GT(brightest, 0.95f);

    tutorial->RaiseStepCompleted(GameMode::Sudoku);
    EXPECT_FALSE(Playing());
    EXPECT_FALSE(hand->gameObject().activeSelf());
    EXPECT_FALSE(hand->IsAnimating());
    // Scale must be back at 1, or the next step would begin with the finger still pressed.
    EXPECT_FLOAT_EQ(finger.transform().LocalScale().x, 1.f);
}

TEST_F(UITutorialControllerTest, LevelModeStepsLeaveTheHandAlone) {
    tutorial->RaiseStepStarted(GameMode::Level);
    EXPECT_FALSE(hand->gameObject().activeSelf());
    tutorial->RaiseStepStarted(GameMode::Sudoku);
    // Completing a step of the other mode must not hide a hand that a Sudoku step has shown.
    tutorial->RaiseStepCompleted(GameMode::Level);
    EXPECT_TRUE(hand->gameObject().activeSelf());
    EXPECT_TRUE(Playing());
}

TEST_F(UITutorialControllerTest, ASwitchedOffControllerStopsListening) {
    controller->gameObject().SetActive(false);
    EXPECT_EQ(tutorial->StepStarted.Count(), 0);
    EXPECT_EQ(tutorial->StepCompleted.Count(), 0);
    controller->gameObject().SetActive(true);
    // Exactly one listener after switching back on; a second would handle each step twice.
    EXPECT_EQ(tutorial->StepStarted.Count(), 1);
}
