/*
 * Covers the delayed-action helper, the logger and the popup template. The helper is a singleton
 * on its own object that runs each wait as a scheduled routine, so the tests ask for a wait,
 * advance the engine and look at what ran and when. The popup tests open and close a small panel
 * through its button and sample the content's scale and the panel's active state around the ends
 * of the animations.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "foundation/DebugLogger.h"
#include "foundation/PersistentObject.h"
#include "foundation/UITemplate.h"
#include "foundation/WaitToDoSomething.h"

using Orvo::UI::WaitToDoSomething;

namespace {

class WaitToDoSomethingTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;
    WaitToDoSomething& Helper() { return WaitToDoSomething::Instance(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
    // Scaled time at which the action ran, if it did.
    std::function<void()> Stamp(std::optional<double>& at) {
        // Captures the caller's variable by reference, so it must outlive the wait. It stays empty
        // if the action does not run, which a time of zero could not express.
        return [&at] { at = engine::Time::TimeSinceStart(); };
    }
    engine::Engine engine;
};

TEST_F(WaitToDoSomethingTest, TheHelperLivesOnItsOwnPersistentObject) {
    WaitToDoSomething& helper = Helper();
    EXPECT_EQ(helper.gameObject().Name(), "WaitToDoSomething");
    EXPECT_TRUE(PersistentObject::IsMarked(helper.gameObject()));
    EXPECT_EQ(&Helper(), &helper);
}

TEST_F(WaitToDoSomethingTest, WaitsAskedInTheSameFrameEndTheirOwnTimeApart) {
    std::optional<double> longer, shorter;
    Helper().WaitForTimeToDo(1.5f, Stamp(longer));
    Helper().WaitForTimeToDo(0.5f, Stamp(shorter));
    engine.Advance(2);
    ASSERT_TRUE(longer && shorter);
    // Both waits start in the same frame, so their ends should differ by 1.5 - 0.5 = 1 s. An
    // action runs on a frame boundary, hence the tolerance of one frame.
    EXPECT_NEAR(*longer - *shorter, 1.0, kFrame + 1e-6);
    EXPECT_NEAR(*shorter, 0.5, kFrame + 1e-6);
}

TEST_F(WaitToDoSomethingTest, NoneOrNegativeSecondsRunOnTheNextFrameNeverInTheCall) {
    for (float seconds : {0.f, -2.f}) {
        int runs = 0;
        Helper().WaitForTimeToDo(seconds, [&runs] { ++runs; });
        // Even with nothing to wait for, the action must not run inside the call, so a caller can
        // finish its own work first.
        EXPECT_EQ(runs, 0) << seconds;
        Frames(1);
        EXPECT_EQ(runs, 1) << seconds;
    }
}

TEST_F(WaitToDoSomethingTest, APendingWaitIsFrozenWhileTheTimeScaleIsZero) {
    int runs = 0;
    Helper().WaitForTimeToDo(0.5f, [&runs] { ++runs; });
    Frames(3);
    engine::Time::SetTimeScale(0);
    // About 0.05 s of the wait has passed before the freeze. These 5 s would end it many times
    // over if it counted unscaled time; the remaining 0.45 s pass only after the scale returns to
    // 1.
    engine.Advance(5);
    EXPECT_EQ(runs, 0);
    engine::Time::SetTimeScale(1);
    engine.Advance(0.5);
    EXPECT_EQ(runs, 1);
}

TEST_F(WaitToDoSomethingTest, AWaitWithoutAnActionJustEnds) {
    Helper().WaitForTimeToDo(0.25f, nullptr);
    auto& scheduler = engine.System<engine::RoutineScheduler>();
    // A null action does not shorten the wait: its routine still occupies the scheduler until the
    // time is up.
    EXPECT_EQ(scheduler.RunningCount(), 1u);
    engine.Advance(0.5);
    EXPECT_EQ(scheduler.RunningCount(), 0u);
}

TEST_F(WaitToDoSomethingTest, TheActionRunsEvenWhenItsRequesterIsGone) {
    engine::GameObject& requester = engine.scene().CreateGameObject("Tip");
    int runs = 0;
    Helper().WaitForTimeToDo(0.2f, [&runs] { ++runs; });
    // The routine belongs to the helper's object, so destroying the requester does not cancel it.
    // An action that refers to its requester therefore has to cope with it being gone.
    engine.scene().Destroy(&requester);
    engine.Advance(0.5);
    EXPECT_EQ(runs, 1);
}

// Runs without an engine, so the logger must not depend on one.
TEST(DebugLoggerTest, EveryLogOperationTakesATextAndDiscardsIt) {
    const Orvo::UI::DebugLogger& logger = Orvo::UI::DebugLogger::Instance();
    EXPECT_EQ(&logger, &Orvo::UI::DebugLogger::Instance());
    logger.Log("line");
    logger.LogWarning("warning");
    logger.LogError("error");
    logger.LogException("exception");
}

class UITemplateTest : public ::testing::Test {
protected:
    UITemplateTest() {
        engine::GameObject& content = engine.scene().CreateGameObject("All", &panel);
        engine::GameObject& close = engine.scene().CreateUIObject("Close", &panel);
        button = &close.AddComponent<engine::Button>();
        all = &content;
        popup = &panel.AddComponentWith<Orvo::UI::UITemplate>([&](Orvo::UI::UITemplate& t) {
            t._all = &content;
            t._colseBtn = button;
        });
    }
    float Scale() const { return all->transform().LocalScale().x; }

    engine::Engine engine;
    // Initialised from the engine, so it has to be declared after it; the constructor body then
    // relies on both.
    engine::GameObject& panel = engine.scene().CreateUIObject("Panel");
    engine::GameObject* all = nullptr;
    engine::Button* button = nullptr;
    Orvo::UI::UITemplate* popup = nullptr;
};

TEST_F(UITemplateTest, EachOpeningGrowsFromHalfSizeAndTheCloseButtonShrinksAndHidesIt) {
    // The second pass shows that closing leaves nothing behind that would spoil the next opening.
    for (int opening = 0; opening < 2; ++opening) {
        EXPECT_FLOAT_EQ(Scale(), 0.5f) << opening;
        engine.Advance(0.32);
        EXPECT_FLOAT_EQ(Scale(), 1.f) << opening;

        button->onClick.Invoke();
        // Halfway through the close the panel must still be visible. Together with the next 0.17 s
        // this makes 0.32 s, by which time it is hidden and its content is back at half size.
        engine.Advance(0.15);
        EXPECT_TRUE(panel.activeSelf());
        engine.Advance(0.17);
        EXPECT_FLOAT_EQ(Scale(), 0.5f);
        EXPECT_FALSE(panel.activeSelf());
        panel.SetActive(true);
    }
}

TEST_F(UITemplateTest, ReopeningWhileItClosesKeepsItOpen) {
    engine.Advance(0.32);
    button->onClick.Invoke();
    engine.Advance(0.1);
    panel.SetActive(false);
    panel.SetActive(true);
    // Runs well past the moment at which the interrupted close would have hidden the panel, so a
    // closing tween that survived the reopening would be caught.
    engine.Advance(0.5);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_FLOAT_EQ(Scale(), 1.f);
}

}  // namespace
