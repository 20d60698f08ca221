#include <gtest/gtest.h>

#include <memory>

#include "HudTestFixture.h"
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
    bool Playing() const { return hand->GetBool(TutorialHandAnimator::StringToHash("IsPlaying")); }

    std::shared_ptr<TutorialSystem> tutorial = std::make_shared<TutorialSystem>();
    UITutorialController* controller = nullptr;
    TutorialHandAnimator* hand = nullptr;
};

}  // namespace

TEST_F(UITutorialControllerTest, EndlessStepsShowAndHideTheTappingHand) {
    EXPECT_FALSE(hand->gameObject().activeSelf());
    tutorial->RaiseStepStarted(GameMode::Sudoku);
    EXPECT_TRUE(hand->gameObject().activeSelf());
    EXPECT_TRUE(Playing());
    EXPECT_TRUE(hand->IsTapping());
    float smallest = 1;
    for (int i = 0; i < 30; ++i) {
        Frame();
        smallest = std::min(smallest, hand->transform().LocalScale().x);
    }
    EXPECT_LT(smallest, 0.9f) << "the hand taps";

    tutorial->RaiseStepCompleted(GameMode::Sudoku);
    EXPECT_FALSE(Playing());
    EXPECT_FALSE(hand->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(hand->transform().LocalScale().x, 1.f);
}

TEST_F(UITutorialControllerTest, LevelModeStepsLeaveTheHandAlone) {
    tutorial->RaiseStepStarted(GameMode::Level);
    EXPECT_FALSE(hand->gameObject().activeSelf());
    tutorial->RaiseStepStarted(GameMode::Sudoku);
    tutorial->RaiseStepCompleted(GameMode::Level);
    EXPECT_TRUE(hand->gameObject().activeSelf());
    EXPECT_TRUE(Playing());
}

TEST_F(UITutorialControllerTest, ASwitchedOffControllerStopsListening) {
    controller->gameObject().SetActive(false);
    EXPECT_EQ(tutorial->StepStarted.Count(), 0);
    EXPECT_EQ(tutorial->StepCompleted.Count(), 0);
    controller->gameObject().SetActive(true);
    EXPECT_EQ(tutorial->StepStarted.Count(), 1);
}
