/*
 * Exercises single tweens from creation to their end: start capture, delay, loops, pause, restart,
 * completion and kill, plus rotation, shakes, virtual tweens and the shortcuts for UI objects. A
 * test configures a tween through the chained calls of its handle, lets the engine play it and
 * reads the target's value and the callback counters. A tween captures its start value when it
 * begins to play, and unless auto-kill is turned off it is released on completion, which leaves
 * the handle inactive. Most tests use linear ease so that positions can be worked out by
 * proportion.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/ShakeTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine::test {
namespace {

using TweenTest = TweenFixture;

TEST_F(TweenTest, DefaultEaseFromCapturedStartToEndThenKilled) {
    GameObject& go = Make("a");
    go.transform().SetLocalPosition({2, 0});
    int completed = 0, killed = 0, updates = 0;
    TweenHandle h = DOLocalMove(go.transform(), {10, 0}, 1.f)
                        .OnComplete([&] { ++completed; })
                        .OnKill([&] { ++killed; })
                        .OnUpdate([&] { ++updates; });
    EXPECT_TRUE(h.IsActive());
    EXPECT_TRUE(h.IsPlaying());
    Run(0.5);
    // Starts from 2, the position found on the object. OutQuad gives 0.75 at half time: 2 + 8 x
    // 0.75 = 8.
    EXPECT_NEAR(X(go), 2 + 8 * EvaluateEase(kDefaultEase, 0.5f), 1e-3f);
    Run(0.5);
    EXPECT_FLOAT_EQ(X(go), 10.f);
    EXPECT_EQ(completed, 1);
    // Natural completion also runs OnKill, because auto-kill releases the tween.
    EXPECT_EQ(killed, 1);
    // One update for each frame: 1 s in steps of 0.05 s.
    EXPECT_EQ(updates, 20);
    EXPECT_FALSE(h.IsActive());
    Run(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Manager().ActiveCount(), 0);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    GameObject& go = Make("a");
    DOLocalMoveX(go.transform(), 10, 1.f).SetDelay(0.5f).SetEase(Ease::Linear);
    Run(0.25);
    EXPECT_FLOAT_EQ(X(go), 0.f);  // nothing is written during the delay
    // Moved during the delay, so the tween has to start from 6; a start captured at creation would
    // put x at 5 below.
    go.transform().SetLocalPosition({6, 0});
    Run(0.75);  // half-way through the tween, which began at 0.5 s from 6
    EXPECT_NEAR(X(go), 8.f, 1e-3f);
}

TEST_F(TweenTest, UnscaledTweenRunsAtTimeScaleZeroWhileScaledOneFreezes) {
    GameObject& a = Make("a");
    GameObject& b = Make("b");
    DOLocalMoveX(a.transform(), 10, 1.f).SetEase(Ease::Linear);
    DOLocalMoveX(b.transform(), 10, 1.f).SetEase(Ease::Linear).SetUpdate(true);
    engine.time().timeScale = 0;
    Run(0.5);
    EXPECT_FLOAT_EQ(X(a), 0.f);
    EXPECT_NEAR(X(b), 5.f, 1e-3f);
    engine.time().timeScale = 2;
    // A quarter second counts double for the scaled tween, taking it from 0 to 0.5 s, while the
    // unscaled one goes from 0.5 to 0.75 s.
    Run(0.25);
    EXPECT_NEAR(X(a), 5.f, 1e-3f);
    EXPECT_NEAR(X(b), 7.5f, 1e-3f);
}

// One row: the loop settings, the time at which to look, and the state expected there. -1 loops
// without end.
struct LoopCase {
    int loops;
    LoopType type;
    double at;
    float expected;
    bool active;
    int steps;  // OnStepComplete calls so far
};

TEST_F(TweenTest, LoopsRestartYoyoAndIncremental) {
    const LoopCase cases[] = {
        {3, LoopType::Restart, 1.5, 5.f, true, 1},       {3, LoopType::Restart, 3.0, 10.f, false, 3},
        {2, LoopType::Yoyo, 1.25, 7.5f, true, 1},        {2, LoopType::Yoyo, 2.0, 0.f, false, 2},
        {3, LoopType::Yoyo, 3.0, 10.f, false, 3},        {3, LoopType::Incremental, 2.5, 25.f, true, 2},
        {3, LoopType::Incremental, 4.0, 30.f, false, 3}, {-1, LoopType::Restart, 10.25, 2.5f, true, 10},
        {-1, LoopType::Yoyo, 3.5, 5.f, true, 3},         {-1, LoopType::Incremental, 4.5, 45.f, true, 4},
    };
    // Each loop lasts 1 s and covers 10 units. Yoyo at 1.25 s is a quarter of the way back, 7.5;
    // Incremental at 2.5 s has two full loops behind it, 20 + 5 = 25. Finished rows stay on the
    // final value, so three Restart loops end at 10 and do not jump back to 0.
    for (const LoopCase& c : cases) {
        GameObject& go = Make("loop");
        int steps = 0;
        TweenHandle h = DOLocalMoveX(go.transform(), 10, 1.f)
                            .SetEase(Ease::Linear)
                            .SetLoops(c.loops, c.type)
                            .OnStepComplete([&] { ++steps; });
        Run(c.at);
        const std::string what = std::to_string(c.loops) + " loops, type " +
                                 std::to_string(static_cast<int>(c.type)) + ", at " + std::to_string(c.at);
        EXPECT_NEAR(X(go), c.expected, 1e-2f) << what;
        EXPECT_EQ(h.IsActive(), c.active) << what;
        EXPECT_EQ(steps, c.steps) << what;
        // The endless rows are still running here, and their step callback refers to a counter
        // that goes out of scope with this iteration, so the tween has to go first.
        h.Kill();
        engine.scene().Destroy(&go);
    }
}

TEST_F(TweenTest, ALongFrameCrossesSeveralLoopsAtOnce) {
    GameObject& go = Make("a");
    int steps = 0, completed = 0;
    DOLocalMoveX(go.transform(), 10, 0.1f)
        .SetEase(Ease::Linear)
        .SetLoops(5, LoopType::Yoyo)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completed; });
    // Four loops of 0.1 s are complete and the fifth, a forward one, is half done.
    LongFrame(0.45);
    EXPECT_EQ(steps, 4);
    EXPECT_NEAR(X(go), 5.f, 1e-3f);
    LongFrame(1);
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(X(go), 10.f);  // an odd number of yoyo loops ends at the end value
}

TEST_F(TweenTest, KeptTweenRestartsFromItsCapturedStart) {
    GameObject& go = Make("a");
    go.transform().SetLocalScale(0.5f);
    int completed = 0;
    // Auto-kill off keeps the finished tween and its captured start, which Restart needs.
    TweenHandle h = DOScale(go.transform(), 1.f, 0.5f).SetAutoKill(false).OnComplete([&] { ++completed; });
    Run(1);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(h.IsActive());
    EXPECT_TRUE(h.IsComplete());
    EXPECT_FALSE(h.IsPlaying());
    EXPECT_FLOAT_EQ(go.transform().LocalScale().x, 1.f);

    // Neither the start nor the end value, so the check below can tell where the restart value
    // came from.
    go.transform().SetLocalScale(3.f);
    h.Restart();
    // Back to the start value at once, not to whatever the value was when restarted.
    EXPECT_FLOAT_EQ(go.transform().LocalScale().x, 0.5f);
    EXPECT_TRUE(h.IsPlaying());
    Run(0.25);
    EXPECT_GT(go.transform().LocalScale().x, 0.5f);
    EXPECT_LT(go.transform().LocalScale().x, 1.f);
    Run(0.5);
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(h.IsActive());
    h.Kill();
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
    GameObject& go = Make("a");
    TweenHandle h = DOLocalMoveX(go.transform(), 10, 1.f).SetEase(Ease::Linear);
    Run(0.25);
    h.Pause();
    EXPECT_FALSE(h.IsPlaying());
    // Paused time is not made up later: after Play the tween goes on from 0.25 s.
    Run(1);
    EXPECT_NEAR(X(go), 2.5f, 1e-3f);
    EXPECT_TRUE(h.IsActive());
    h.Play();
    Run(0.25);
    EXPECT_NEAR(X(go), 5.f, 1e-3f);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
    GameObject& a = Make("a");
    GameObject& b = Make("b");
    Image& image = a.AddComponent<Image>();
    std::vector<std::string> events;
    DOLocalMoveX(a.transform(), 10, 1.f).OnComplete([&] { events.push_back("move done"); }).OnKill([&] {
        events.push_back("move killed");
    });
    DOScale(a.transform(), 2.f, 1.f).OnComplete([&] { events.push_back("scale done"); });
    // Its target is the Image, not the Transform, so a kill by the Transform leaves it alone
    // although both belong to the same object.
    TweenHandle fade = DOFade(image, 0.f, 1.f);
    TweenHandle other = DOLocalMoveX(b.transform(), 10, 1.f);
    Run(0.5);
    const float xAtKill = X(a);

    EXPECT_TRUE(Tweens::IsTweening(&a.transform()));
    // Returns how many tweens were killed: the move and the scale. The scale has no OnKill, so one
    // event follows.
    EXPECT_EQ(DOKill(a.transform()), 2);
    EXPECT_EQ(events, std::vector<std::string>{"move killed"});
    EXPECT_FALSE(Tweens::IsTweening(&a.transform()));
    EXPECT_TRUE(fade.IsActive());
    EXPECT_TRUE(other.IsActive());
    Run(0.25);
    EXPECT_FLOAT_EQ(X(a), xAtKill);  // killed where it was, not completed

    // Completing on kill jumps to the end and runs the completion first.
    bool fadeDone = false;
    fade.OnComplete([&] { fadeDone = true; });
    // The second argument asks for completion before the kill.
    EXPECT_EQ(DOKill(image, true), 1);
    EXPECT_TRUE(fadeDone);
    EXPECT_FLOAT_EQ(image.color.a, 0.f);
    EXPECT_FALSE(fade.IsActive());
    // The fade is already gone, so nothing is left to count.
    EXPECT_EQ(DOKill(image), 0);
}

TEST_F(TweenTest, DestroyedTargetEndsQuietly) {
    GameObject& go = Make("doomed");
    Image& image = go.AddComponent<Image>();
    int callbacks = 0;
    auto count = [&] { ++callbacks; };
    TweenHandle move = DOLocalMoveX(go.transform(), 10, 1.f).OnComplete(count).OnKill(count);
    // Kept tweens end with their target too; turning off auto-kill protects from release on
    // completion, not from the loss of the object.
    TweenHandle fade = DOColor(image, Color::Clear(), 1.f).SetAutoKill(false).OnComplete(count).OnKill(count);
    // Still waiting in its delay when the object is destroyed.
    TweenHandle late = DOScale(go.transform(), 2.f, 1.f).SetDelay(0.5f).OnComplete(count).OnKill(count);
    Run(0.25);
    int updatesAfterDestroy = 0;
    // Attached after the first frames, so the counter can show just the updates that follow the
    // destruction.
    move.OnUpdate([&] { ++updatesAfterDestroy; });
    engine.scene().Destroy(&go);
    Run(2);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(updatesAfterDestroy, 0);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(late.IsActive());
    EXPECT_EQ(Manager().ActiveCount(), 0);
    // Calls on the dead handles are harmless.
    move.Restart();
    late.Complete();
    fade.Kill(true);
    // Restart, Complete and Kill(true) on ended tweens must not bring a callback back.
    EXPECT_EQ(callbacks, 0);
}

TEST_F(TweenTest, TweenWithoutTargetIgnoresKillByTargetButStillEndsWithItsObject) {
    GameObject& go = engine.scene().CreateUIObject("screen");
    CanvasGroup& group = go.AddComponent<CanvasGroup>();
    int done = 0;
    // Clearing the target removes the tween from kill-by-target lookups; its tie to the life of
    // the object stays.
    TweenHandle first = DOFade(group, 0.f, 1.f).SetTarget(nullptr).OnComplete([&] { ++done; });
    TweenHandle second = DOFade(group, 0.f, 0.5f).SetTarget(nullptr).OnComplete([&] { ++done; });
    EXPECT_EQ(DOKill(group), 0);
    Run(1);
    EXPECT_EQ(done, 2);  // two fades on one group both complete

    TweenHandle third = DOFade(group, 1.f, 1.f).SetTarget(nullptr).OnComplete([&] { ++done; });
    Run(0.5);
    // Destroyed half-way through the third fade, so done stays at 2.
    engine.scene().Destroy(&go);
    Run(1);
    EXPECT_FALSE(third.IsActive());
    EXPECT_EQ(done, 2);
}

TEST_F(TweenTest, IdleKeptTweenIsReleasedOnceItsTargetIsGone) {
    GameObject& go = Make("a");
    TweenHandle h = DOScale(go.transform(), 2.f, 0.1f).SetAutoKill(false);
    Run(0.5);
    EXPECT_TRUE(h.IsActive());
    engine.scene().Destroy(&go);
    // One frame is enough to notice the loss, although the finished tween has no more values to
    // write.
    Run(0.05);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, CallbacksMayKillRestartAndCreateTweens) {
    GameObject& go = Make("a");
    // Kill from its own update.
    TweenHandle self = DOLocalMoveX(go.transform(), 10, 1.f);
    // Captures the handle by reference, as the tween ends inside its own callback.
    self.OnUpdate([&] { self.Kill(); });
    Run(0.1);
    EXPECT_FALSE(self.IsActive());

    // A chain: each completion starts the next tween (which first plays in the next frame).
    std::vector<float> ends;
    std::function<void(int)> chain = [&](int n) {
        if (n == 0) return;
        // n is copied because the parameter is gone by the time the completion runs; chain and
        // ends are locals of the test and can be referenced.
        DOLocalMoveX(go.transform(), static_cast<float>(n), 0.1f).OnComplete([&, n] {
            // The end value has already been written when the completion runs, so x is exactly n.
            ends.push_back(X(go));
            chain(n - 1);
        });
    };
    chain(3);
    Run(1);
    EXPECT_EQ(ends, (std::vector<float>{3, 2, 1}));

    // Restart from the completion: a hand-made loop that runs until told to stop.
    int rounds = 0;
    // Kept alive, since the completion callback restarts the tween through this handle.
    TweenHandle looped = DOScale(go.transform(), 2.f, 0.1f).SetAutoKill(false);
    looped.OnComplete([&] {
        // Rounds one and two restart the tween; the third lets it rest in the completed state.
        if (++rounds < 3) looped.Restart();
    });
    Run(1);
    EXPECT_EQ(rounds, 3);
    EXPECT_TRUE(looped.IsComplete());
}

TEST_F(TweenTest, CompleteBeforeStartCapturesThenEnds) {
    GameObject& go = Make("a");
    go.transform().SetLocalPosition({4, 0});
    bool done = false;
    TweenHandle h = DOLocalMoveX(go.transform(), 10, 1.f).SetDelay(5).OnComplete([&] { done = true; });
    // Skips the 5 s delay: the end value and the completion callback arrive within this call,
    // without a frame.
    h.Complete();
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(X(go), 10.f);
    EXPECT_FALSE(h.IsActive());
    // Infinite loops have no end: Complete does nothing, Kill(true) just kills.
    TweenHandle spin =
        DOLocalRotate(go.transform(), {0, 0, 360}, 1.f, RotateMode::FastBeyond360).SetLoops(-1);
    spin.Complete();
    EXPECT_TRUE(spin.IsActive());
    spin.Kill(true);
    EXPECT_FALSE(spin.IsActive());
}

TEST_F(TweenTest, RotateModes) {
    GameObject& a = Make("a");
    GameObject& b = Make("b");
    a.transform().SetLocalRotationZ(350);
    DOLocalRotate(a.transform(), {0, 0, 10}, 1.f).SetEase(Ease::Linear);  // the short way, through 360
    // Keeps the full turn. The short way from 0 to 360 would be no movement at all.
    DOLocalRotate(b.transform(), {0, 0, 360}, 1.f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Run(0.5);
    // Angles are not wrapped back below 360: the short way from 350 to 10 runs through 360 and
    // ends at 370.
    EXPECT_NEAR(a.transform().LocalRotationZ(), 360.f, 1e-2f);
    EXPECT_NEAR(b.transform().LocalRotationZ(), 180.f, 1e-2f);
    Run(0.5);
    EXPECT_NEAR(a.transform().LocalRotationZ(), 370.f, 1e-2f);
    EXPECT_NEAR(b.transform().LocalRotationZ(), 360.f, 1e-2f);

    // A spin: the same turn again every loop.
    GameObject& c = Make("c");
    DOLocalRotate(c.transform(), {0, 0, 90}, 1.f, RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    Run(3.5);
    // Three full loops of 90 degrees and half of the fourth: 270 + 45.
    EXPECT_NEAR(c.transform().LocalRotationZ(), 315.f, 1e-2f);
}

TEST_F(TweenTest, ShakeIsReproducibleFadesAndReturnsToRest) {
    auto shakeOnce = [&](uint32_t seed) {
        // Seeding again before each run is what makes two shakes with the same seed comparable;
        // each run also gets a fresh object.
        Manager().SeedShakes(seed);
        GameObject& go = Make("banner");
        go.transform().SetLocalRotationZ(5);
        DOShakeRotation(go.transform(), 1.f, Vector3{0, 0, 10}, 10, 2);
        std::vector<float> angles;
        for (int i = 0; i < 20; ++i) {
            Run(0.05);
            angles.push_back(go.transform().LocalRotationZ());
        }
        // The twentieth sample is at the full second, when the shake has to be back at its resting
        // angle of 5.
        EXPECT_FLOAT_EQ(angles.back(), 5.f);
        return angles;
    };
    const std::vector<float> first = shakeOnce(7);
    EXPECT_EQ(shakeOnce(7), first);
    float early = 0, late = 0;
    // Compares the first ten samples with samples 9 to 18, as distances from rest. The final
    // sample, at rest, is left out.
    for (int i = 0; i < 10; ++i) {
        early = std::max(early, std::fabs(first[i] - 5));
        late = std::max(late, std::fabs(first[i + 9] - 5));
    }
    EXPECT_GT(early, 6.f);  // a z-only shake swings nearly full strength from the start
    EXPECT_LE(early, 10.f);
    EXPECT_LT(late, early);  // and fades out

    // The path alternates sides: with little randomness each swing crosses the resting value.
    ShakeTween path(nullptr, nullptr, 1.f, {0, 0, 10}, 10, 2, false, 99);
    const auto& points = path.Points();
    // A negative product means that two neighbouring points lie on opposite sides of zero. The
    // last point is not compared.
    for (size_t i = 1; i + 1 < points.size(); ++i) EXPECT_LT(points[i].z * points[i - 1].z, 0.f) << i;
}

TEST_F(TweenTest, GenericVirtualAndDelayedTweens) {
    float value = 1;
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 3.f, 1.f).SetEase(Ease::Linear);
    std::vector<float> seen;
    Tweens::Float(10, 20, 0.5f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    int calls = 0;
    TweenHandle later = Tweens::DelayedCall(0.3f, [&] { ++calls; });
    // Adds 100 so that a run in spite of the kill would stand out in the total.
    TweenHandle cancelled = Tweens::DelayedCall(0.3f, [&] { calls += 100; });
    cancelled.Kill();
    Rect viewport{0, 0, 1, 1};
    Tweens::To([&] { return viewport; }, [&](Rect r) { viewport = r; }, Rect{-0.01f, 0.02f, 1, 1}, 0.1f)
        .SetEase(Ease::OutElastic);

    Run(0.5);
    EXPECT_NEAR(value, 2.f, 1e-3f);
    ASSERT_FALSE(seen.empty());
    EXPECT_FLOAT_EQ(seen.back(), 20.f);
    // The first frame already moves the value on, so the setter's first call is past the start.
    EXPECT_GT(seen.front(), 10.f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(later.IsActive());
    // An elastic curve swings past its target, yet the last write has to be the exact end value.
    EXPECT_FLOAT_EQ(viewport.x, -0.01f);
    EXPECT_FLOAT_EQ(viewport.y, 0.02f);

    // A delayed call waits in scaled time unless asked otherwise.
    engine.time().timeScale = 0;
    Tweens::DelayedCall(0.1f, [&] { calls += 10; });
    Tweens::DelayedCall(
        0.1f, [&] { calls += 1000; }, true);
    Run(0.5);
    // The earlier 1 plus 1000 from the unscaled call; the 10 of the scaled call is held back by
    // time scale zero.
    EXPECT_EQ(calls, 1001);
}

TEST_F(TweenTest, ShortcutsForUiAndFrom) {
    GameObject& go = engine.scene().CreateUIObject("panel");
    RectTransform& rect = *go.rectTransform();
    CanvasGroup& group = go.AddComponent<CanvasGroup>();
    Image& image = go.AddComponent<Image>();
    image.color = Color{1, 0, 0, 1};
    DOAnchorPos(rect, {100, 50}, 1.f).SetEase(Ease::Linear);
    DOSizeDelta(rect, {300, 200}, 1.f).SetEase(Ease::Linear);
    DOFade(group, 0.f, 1.f).SetEase(Ease::Linear);
    DOColor(image, Color{0, 0, 1, 0.5f}, 1.f).SetEase(Ease::Linear);
    Run(0.5);
    EXPECT_NEAR(rect.AnchoredPosition().x, 50.f, 1e-3f);
    // Half-way to 300 is 200 here because the panel starts out 100 wide.
    EXPECT_NEAR(rect.SizeDelta().x, 200.f, 1e-3f);
    EXPECT_NEAR(group.alpha, 0.5f, 1e-3f);
    EXPECT_NEAR(image.color.r, 0.5f, 1e-3f);
    // The alpha channel runs with the colour: from 1 half-way to 0.5.
    EXPECT_NEAR(image.color.a, 0.75f, 1e-3f);
    Run(0.5);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 50.f);
    EXPECT_FLOAT_EQ(image.color.b, 1.f);

    // From: jump to the given value now, animate back to the current one.
    GameObject& b = Make("b");
    b.transform().SetLocalScale(1.f);
    // From swaps the roles: the given 0 becomes the start and the current 1 the end. The start is
    // written right here, before a frame has passed.
    DOScale(b.transform(), 0.f, 1.f).SetEase(Ease::Linear).From();
    EXPECT_FLOAT_EQ(b.transform().LocalScale().x, 0.f);
    Run(0.25);
    EXPECT_NEAR(b.transform().LocalScale().x, 0.25f, 1e-3f);
    Run(0.75);
    EXPECT_FLOAT_EQ(b.transform().LocalScale().x, 1.f);
}

TEST_F(TweenTest, WorldMoveUnderAScaledParent) {
    GameObject& parent = Make("parent");
    parent.transform().SetLocalScale(2.f);
    parent.transform().SetLocalPosition({100, 0});
    GameObject& child = engine.scene().CreateGameObject("child", &parent);
    DOMove(child.transform(), {300, 40}, 1.f).SetEase(Ease::Linear);
    Run(1);
    EXPECT_NEAR(child.transform().Position().x, 300.f, 1e-3f);
    EXPECT_NEAR(child.transform().Position().y, 40.f, 1e-3f);
    // World x is the parent's 100 plus twice the local x, so reaching 300 takes a local x of 100.
    EXPECT_NEAR(child.transform().LocalPosition().x, 100.f, 1e-3f);
}

TEST_F(TweenTest, HandlesOutliveTheirEngine) {
    TweenHandle h;
    // Declared outside the block, like the handle, because the callbacks refer to it and both are
    // used after the engine has gone.
    int callbacks = 0;
    {
        Engine other;
        GameObject& go = other.scene().CreateGameObject("a");
        h = DOLocalMoveX(go.transform(), 10, 1.f).OnKill([&] { ++callbacks; }).OnComplete([&] {
            ++callbacks;
        });
        // Half of the tween, so it is still playing when the engine is destroyed.
        other.Advance(0.5);
        EXPECT_TRUE(h.IsActive());
    }
    // The engine went away with its tweens; no callback ran during the shutdown.
    EXPECT_FALSE(h.IsActive());
    // Asks for completion as well, which must do nothing on a handle whose engine no longer
    // exists.
    h.Kill(true);
    EXPECT_EQ(callbacks, 0);
}

}  // namespace
}  // namespace engine::test
