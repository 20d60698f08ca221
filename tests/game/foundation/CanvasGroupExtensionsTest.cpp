/*
 * Checks how a canvas group is shown and hidden, at once or by fading, through its alpha, its
 * interactable flag and its raycast blocking. Tests start a fade, step the engine a known number
 * of frames and compare all three with ExpectState. The overlap suite runs two fades on one group
 * and works out from their end frames which finishes last and so decides the final state. The
 * closing test checks how a gameplay canvas hands out its group.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/CanvasGroupExtensions.h"
#include "foundation/GameplayCanvas.h"

namespace {

constexpr double kFrame = 1.0 / 60;

class CanvasGroupExtensionsTest : public ::testing::Test {
protected:
    // The object is a reference into the engine's scene, so the engine has to be declared, and
    // thus constructed, before it.
    CanvasGroupExtensionsTest() : object(engine.scene().CreateUIObject("Screen")) {
        group = &object.AddComponent<engine::CanvasGroup>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
    void ExpectState(float alpha, bool interactable, bool blocks, const std::string& when) const {
        EXPECT_NEAR(group->alpha, alpha, 1e-5) << when;
        EXPECT_EQ(group->interactable, interactable) << when;
        EXPECT_EQ(group->blocksRaycasts, blocks) << when;
    }

    engine::Engine engine;
    engine::GameObject& object;
    engine::CanvasGroup* group = nullptr;
};

TEST_F(CanvasGroupExtensionsTest, SetVisibleSwitchesEverythingAtOnce) {
    CanvasGroupExtensions::SetVisible(*group, false);
    ExpectState(0, false, false, "hidden");
    CanvasGroupExtensions::SetVisible(*group, true);
    ExpectState(1, true, true, "shown");
}

TEST_F(CanvasGroupExtensionsTest, FadingOutStopsInputAtOnceButKeepsBlockingUntilTheEnd) {
    std::vector<std::string> seen;
    CanvasGroupExtensions::FadeVisible(*group, false, CanvasGroupExtensions::DefaultFadeDuration, [&] {
        // The flags are read inside the callback, because a check after the fade could not tell
        // whether they were set before or after it ran.
        seen.push_back(group->interactable || group->blocksRaycasts ? "still on" : "off");
    });
    // Blocking stays on while the group fades, so touches do not fall through to what lies behind
    // a screen that is still visible.
    ExpectState(1, false, true, "at the call");
    // The default fade of 0.2 s takes 12 frames, so this stops one short of the end.
    Frames(11);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(group->blocksRaycasts);
    EXPECT_GT(group->alpha, 0.f);
    Frames(1);
    ExpectState(0, false, false, "after 0.2 s");
    EXPECT_EQ(seen, std::vector<std::string>{"off"}) << "the state is set before the callback";
}

TEST_F(CanvasGroupExtensionsTest, FadingInFromHiddenStartsFromTheCurrentAlpha) {
    CanvasGroupExtensions::SetVisible(*group, false);
    // SetVisible left alpha at 0; moving it to 0.5 makes a fade that restarts from 0
    // distinguishable from one that goes on from where the group is.
    group->alpha = 0.5f;
    CanvasGroupExtensions::FadeVisible(*group, true, 0.5f);
    // Fading in keeps input and blocking off until the end, so a half-shown screen cannot be used
    // yet.
    ExpectState(0.5f, false, false, "at the call");
    Frames(1);
    EXPECT_GT(group->alpha, 0.5f);
    // With the frame above this makes 30 frames, the full 0.5 s.
    Frames(29);
    ExpectState(1, true, true, "after 0.5 s");
}

TEST_F(CanvasGroupExtensionsTest, AKillByTargetLeavesTheFadeRunning) {
    int done = 0;
    CanvasGroupExtensions::FadeVisible(*group, false, 0.2f, [&done] { ++done; });
    Frames(2);
    // The kill names the group as target, yet the fade goes on to its callback: 2 + 12 = 14 frames
    // cover the 12 it needs. Code that wants to stop a fade cannot rely on this call.
    engine::DOKill(*group);
    Frames(12);
    EXPECT_EQ(done, 1);
}

TEST_F(CanvasGroupExtensionsTest, AGroupDestroyedMidFadeEndsItSilently) {
    int done = 0;
    CanvasGroupExtensions::FadeVisible(*group, false, 0.2f, [&done] { ++done; });
    Frames(2);
    // The callback must not run either. The group pointer is dead from here on, so only the
    // counter is checked.
    engine.scene().Destroy(&object);
    Frames(20);
    EXPECT_EQ(done, 0);
}

// Two fades on one group, with all times in frames. The second starts secondDelayFrames after the
// first and each ends at its start plus its own length.
struct Overlap {
    const char* name;
    bool firstVisible;
    int firstFrames;
    bool secondVisible;
    int secondDelayFrames;
    int secondFrames;
};

class CanvasGroupOverlapTest : public CanvasGroupExtensionsTest,
                               public ::testing::WithParamInterface<Overlap> {};

TEST_P(CanvasGroupOverlapTest, BothFadesCompleteAndTheLaterOneHasTheLastWord) {
    const Overlap o = GetParam();
    // Starts from the opposite of the first fade's goal, so that fade has the whole way to go.
    CanvasGroupExtensions::SetVisible(*group, !o.firstVisible);
    std::vector<int> finished;
    CanvasGroupExtensions::FadeVisible(*group, o.firstVisible, o.firstFrames / 60.f,
                                       [&] { finished.push_back(1); });
    Frames(o.secondDelayFrames);
    CanvasGroupExtensions::FadeVisible(*group, o.secondVisible, o.secondFrames / 60.f,
                                       [&] { finished.push_back(2); });
    const int firstEnd = o.firstFrames;
    // For ShortHideInsideLongShow the hide ends at 6 + 12 = 18 and the show at 24, so the
    // callbacks come in the order 2, 1 and the group ends up visible, although the hide was
    // started later.
    const int secondEnd = o.secondDelayFrames + o.secondFrames;
    // Five frames of slack beyond the later end.
    Frames(std::max(firstEnd, secondEnd) + 5);

    // A tie would be read as the second fade ending first, so rows should have different end
    // frames. Those below do: 24 and 18, 12 and 30, 30 and 9, 12 and 18.
    const std::vector<int> order = firstEnd < secondEnd ? std::vector<int>{1, 2} : std::vector<int>{2, 1};
    EXPECT_EQ(finished, order);
    const bool last = firstEnd < secondEnd ? o.secondVisible : o.firstVisible;
    ExpectState(last ? 1.f : 0.f, last, last, "after both");
}

INSTANTIATE_TEST_SUITE_P(Fades, CanvasGroupOverlapTest,
                         ::testing::Values(Overlap{"ShortHideInsideLongShow", true, 24, false, 6, 12},
                                           Overlap{"LongShowAfterShortHide", false, 12, true, 6, 24},
                                           Overlap{"TwoHidesOfDifferentLengths", false, 30, false, 3, 6},
                                           Overlap{"ShowThenHideStartedTheSameFrame", true, 12, false, 0,
                                                   18}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameplayCanvasTest, HandsOutTheCanvasGroupOfItsOwnObject) {
    engine::Engine engine;
    engine::GameObject& object = engine.scene().CreateUIObject("GameplayCanvas");
    engine::CanvasGroup& group = object.AddComponent<engine::CanvasGroup>();
    const IHasCanvasGroup& canvas = object.AddComponent<GameplayCanvas>();
    EXPECT_EQ(canvas.CanvasGroup(), &group);

    engine::GameObject& bare = engine.scene().CreateUIObject("Bare");
    // An object without a canvas group gives null, so callers have to check before using it.
    EXPECT_EQ(bare.AddComponent<GameplayCanvas>().CanvasGroup(), nullptr);
}

}  // namespace
