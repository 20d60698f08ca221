/*
 * Builds sequences of tweens, intervals and callbacks and checks what they write and in which
 * order they report. Append places an item at the current end, Join at the start of the last item,
 * Insert at a given time, and Prepend shifts what is already there. The engine then plays the
 * timeline in small frames through Run or in one jump through LongFrame, and both must give the
 * same results in time order. Callbacks leave their names in a shared event list, which the tests
 * compare as a whole.
 */
#include <string>
#include <vector>

#include "engine/tween/SequenceTween.h"
#include "engine/ui/Image.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine::test {
namespace {

class SequenceTest : public TweenFixture {
protected:
    // Belongs to the derived class and is therefore destroyed before the fixture's engine. That
    // works because an engine that shuts down runs no tween callbacks, which the tween tests
    // check.
    std::vector<std::string> events;
    auto Mark(std::string name) {
        // The closure owns its copy of the name, so it can fire long after Mark has returned.
        return [this, name = std::move(name)] { events.push_back(name); };
    }
};

TEST_F(SequenceTest, LongFrameCrossingJoinAndInsertAppliesEndsAndFiresOnceInTimeOrder) {
    GameObject& go = Make("a");
    Image& image = go.AddComponent<Image>();
    Sequence s = Tweens::NewSequence();
    s.Append(DOLocalMoveX(go.transform(), 10, 1.f).SetEase(Ease::Linear).OnComplete(Mark("move 1 done")));
    // Starts together with the first move, at 0 s, and leaves the end of the timeline at 1 s.
    s.Join(DOScale(go.transform(), 2.f, 0.5f).OnComplete(Mark("scale done")));
    s.AppendCallback(Mark("callback 1.0"));
    // Starts at 1 s from wherever the first move left x (10), not from 0.
    s.Append(DOLocalMoveX(go.transform(), 20, 1.f).SetEase(Ease::Linear).OnComplete(Mark("move 2 done")));
    s.InsertCallback(1.5f, Mark("callback 1.5"));
    // Added last but due first: time order, not the order of adding, decides.
    s.InsertCallback(0.25f, Mark("callback 0.25"));
    s.Insert(1.75f, DOFade(image, 0.f, 0.25f).OnComplete(Mark("fade done")));
    s.OnComplete(Mark("sequence done"));
    EXPECT_FLOAT_EQ(s.Duration(), 2.f);

    // Lands exactly on the callback at 1.5 s, which counts as reached. At 1.0 s two things are
    // due, and they run in the order of adding: the end of move 1, then the callback.
    LongFrame(1.5);
    EXPECT_EQ(events, (std::vector<std::string>{"callback 0.25", "scale done", "move 1 done", "callback 1.0",
                                                "callback 1.5"}));
    // Half of the second move, from 10 to 20. Had it captured its start when it was added, x would
    // be 10 here.
    EXPECT_NEAR(X(go), 15.f, 1e-3f);
    EXPECT_FLOAT_EQ(go.transform().LocalScale().x, 2.f);
    EXPECT_FLOAT_EQ(image.color.a, 1.f);  // the fade has not begun

    events.clear();
    LongFrame(10);
    // Both tweens end at 2 s and report in the order of adding; the sequence reports after its
    // children.
    EXPECT_EQ(events, (std::vector<std::string>{"move 2 done", "fade done", "sequence done"}));
    EXPECT_FLOAT_EQ(X(go), 20.f);
    EXPECT_FLOAT_EQ(image.color.a, 0.f);
    EXPECT_FALSE(s.IsActive());
    // A finished sequence stays silent, however much time follows.
    LongFrame(10);
    EXPECT_EQ(events.size(), 3u);
}

// Items lie at 0, 0.2, 0.4 (interval), 0.9 and 0.9 to 1.1 s, and a single 60 s frame passes them
// all. The callback inserted at 0 comes first although it was added last, and x ends at the target
// of the last move.
TEST_F(SequenceTest, OneFrameOverTheWholeTimelineRunsEverythingOnce) {
    GameObject& go = Make("a");
    Sequence s = Tweens::NewSequence();
    s.Append(DOLocalMoveX(go.transform(), 5, 0.2f).OnComplete(Mark("a")))
        .Append(DOLocalMoveX(go.transform(), 7, 0.2f).OnComplete(Mark("b")))
        .AppendInterval(0.5f)
        .AppendCallback(Mark("c"))
        .Append(DOLocalMoveX(go.transform(), 1, 0.2f).OnComplete(Mark("d")))
        .InsertCallback(0, Mark("at zero"))
        .OnComplete(Mark("done"));
    LongFrame(60);
    EXPECT_EQ(events, (std::vector<std::string>{"at zero", "a", "b", "c", "d", "done"}));
    EXPECT_FLOAT_EQ(X(go), 1.f);
}

TEST_F(SequenceTest, JoinFollowsTheLastItemAndIntervalsShiftTheTimeline) {
    GameObject& go = Make("a");
    Sequence s = Tweens::NewSequence();
    s.AppendInterval(0.5f)
        .Append(DOLocalMoveX(go.transform(), 10, 1.f).SetEase(Ease::Linear))
        .Join(DOScale(go.transform(), 3.f, 1.f).SetEase(Ease::Linear))
        .PrependInterval(0.5f)
        .Prepend(DOLocalMoveY(go.transform(), 4, 0.5f).SetEase(Ease::Linear));
    // The move and the joined scale first lie at 0.5 to 1.5 s. The prepended interval and the
    // prepended move push them back by 0.5 s each, to 1.5 to 2.5 s.
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    Run(0.5);
    EXPECT_NEAR(go.transform().LocalPosition().y, 4.f, 1e-3f);
    // The x move is still a second away, so nothing has written x.
    EXPECT_FLOAT_EQ(X(go), 0.f);
    Run(1.5);  // 2 s: both joined tweens (from 1.5 s) are half-way
    EXPECT_NEAR(X(go), 5.f, 1e-3f);
    EXPECT_NEAR(go.transform().LocalScale().x, 2.f, 1e-3f);
}

TEST_F(SequenceTest, KeptSequenceRestartsFromTheBeginning) {
    GameObject& go = Make("container");
    go.transform().SetLocalPosition({0, -500});
    Sequence s = Tweens::NewSequence();
    s.Append(DOLocalMove(go.transform(), {0, 0}, 0.6f).SetEase(Ease::OutBack, 0.8f))
        .Insert(0.5f, Tweens::Float(0, 0, 1.f, nullptr))  // a hold: the whole lasts 1.5 s
        .InsertCallback(0, Mark("start"))
        .SetAutoKill(false)
        .OnComplete(Mark("done"));
    Run(2);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "done"}));
    EXPECT_TRUE(s.IsActive());
    EXPECT_TRUE(s.IsComplete());
    // A stray value that the restart must overwrite with the captured start, not take as a new
    // start.
    go.transform().SetLocalPosition({0, 123});

    s.Restart();
    EXPECT_FLOAT_EQ(go.transform().LocalPosition().y, -500.f);  // start values come back at once
    Run(0.05);
    EXPECT_EQ(events.back(), "start");
    // 0.75 s into the second pass: the move is over, but the hold still delays the completion, so
    // the third event is the repeated "start".
    Run(0.7);
    EXPECT_NEAR(go.transform().LocalPosition().y, 0.f, 1e-3f);
    EXPECT_EQ(events.size(), 3u);
    Run(1);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "done", "start", "done"}));
}

TEST_F(SequenceTest, RestartLoopsRewindAndYoyoLoopsPlayBack) {
    GameObject& icon = Make("icon");
    int steps = 0;
    Sequence pulse = Tweens::NewSequence();
    pulse.Append(DOScale(icon.transform(), 1.2f, 0.5f).SetEase(Ease::Linear))
        .Append(DOScale(icon.transform(), 1.f, 0.5f).SetEase(Ease::Linear))
        .AppendCallback(Mark("beat"))
        .SetLoops(-1)
        .OnStepComplete([&] { ++steps; });
    // Two passes of 1 s and a quarter of the third, which is half of the growth from 1 to 1.2.
    Run(2.25);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(steps, 2);
    EXPECT_NEAR(icon.transform().LocalScale().x, 1.1f, 1e-3f);
    pulse.Pause();
    // A paused sequence writes nothing, so the value set by hand must still be there a second
    // later.
    icon.transform().SetLocalScale(1.f);
    Run(1);
    EXPECT_FLOAT_EQ(icon.transform().LocalScale().x, 1.f);
    EXPECT_TRUE(pulse.IsActive());

    GameObject& go = Make("yoyo");
    Sequence yoyo = Tweens::NewSequence();
    yoyo.Append(DOLocalMoveX(go.transform(), 10, 1.f).SetEase(Ease::Linear))
        .Append(DOLocalMoveY(go.transform(), 10, 1.f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    // The forward pass takes 2 s, so 2.5 s is position 1.5 s on the way back: y is at 5 and x
    // still at its end.
    Run(2.5);  // half-way back through the second tween
    EXPECT_NEAR(X(go), 10.f, 1e-3f);
    EXPECT_NEAR(go.transform().LocalPosition().y, 5.f, 1e-3f);
    // Position 0.5 s: the y move has been rewound completely and the x move is half-way back.
    Run(1.0);
    EXPECT_NEAR(X(go), 5.f, 1e-3f);
    EXPECT_NEAR(go.transform().LocalPosition().y, 0.f, 1e-3f);
    // Past the 4 s total. An even number of yoyo passes ends on the start values.
    Run(1.0);
    EXPECT_NEAR(X(go), 0.f, 1e-3f);
    EXPECT_FALSE(yoyo.IsActive());
}

TEST_F(SequenceTest, KilledSequenceStopsItsChildrenWithoutCompleting) {
    GameObject& go = Make("a");
    TweenHandle child = DOLocalMoveX(go.transform(), 10, 1.f).OnComplete(Mark("child"));
    Sequence s = Tweens::NewSequence();
    s.Append(child).OnComplete(Mark("sequence")).OnKill(Mark("killed"));
    Run(0.5);
    const float x = X(go);
    // The child belongs to the sequence: its own controls and kill-by-target leave it alone.
    child.Kill();
    child.Pause();
    // Children are not counted among the tweens that can be killed by target, so the result is
    // zero.
    EXPECT_EQ(DOKill(go.transform()), 0);
    EXPECT_TRUE(child.IsPlaying());
    // The refused calls leave at least one warning in the captured log.
    EXPECT_FALSE(log.empty());
    s.Kill();
    EXPECT_FALSE(child.IsActive());
    Run(1);
    EXPECT_FLOAT_EQ(X(go), x);
    // Neither completion callback runs: a kill reports through OnKill alone.
    EXPECT_EQ(events, std::vector<std::string>{"killed"});
}

TEST_F(SequenceTest, BuildingIsRefusedOnceTheSequenceHasPlayed) {
    GameObject& go = Make("a");
    Sequence s = Tweens::NewSequence();
    s.Append(DOLocalMoveX(go.transform(), 10, 1.f));
    Run(0.1);
    TweenHandle late = DOScale(go.transform(), 2.f, 1.f);
    // Both calls are refused, so the duration stays at 1 s. The fixture forgets the once-keys
    // before each test, which makes the exact log counts below independent of other tests.
    s.Append(late).AppendInterval(5);
    EXPECT_FLOAT_EQ(s.Duration(), 1.f);
    EXPECT_EQ(log.size(), 1u);     // once, however often
    EXPECT_TRUE(late.IsActive());  // still a tween of its own
    Run(1);
    EXPECT_FLOAT_EQ(go.transform().LocalScale().x, 2.f);

    // A tween that has already played cannot join a sequence either; it plays on by itself.
    TweenHandle played = DOLocalMoveY(go.transform(), 5, 1.f);
    Run(0.1);
    Sequence fresh = Tweens::NewSequence();
    fresh.Append(played);
    EXPECT_FLOAT_EQ(fresh.Duration(), 0.f);
    // A second message, since this refusal has another cause than the first.
    EXPECT_EQ(log.size(), 2u);
    Run(1);
    EXPECT_FLOAT_EQ(go.transform().LocalPosition().y, 5.f);
}

TEST_F(SequenceTest, CallbackThatKillsOrRestartsItsSequenceEndsThatFrame) {
    GameObject& go = Make("a");
    Sequence s = Tweens::NewSequence();
    s.AppendCallback(Mark("first"))
        .Append(DOLocalMoveX(go.transform(), 10, 1.f))
        .AppendCallback([&] {
            events.push_back("kill");
            // Kills the sequence from inside its own playback. The callback holds s by reference,
            // so the handle has to outlive the frame.
            s.Kill();
        })
        .AppendInterval(1)
        .AppendCallback(Mark("never"))
        .OnComplete(Mark("never done"))
        .OnKill(Mark("killed"));
    LongFrame(10);
    EXPECT_EQ(events, (std::vector<std::string>{"first", "kill", "killed"}));
    // The move ended at 1 s, the time of the killing callback, and was applied before it.
    EXPECT_FLOAT_EQ(X(go), 10.f);

    events.clear();
    int restarts = 0;
    Sequence r = Tweens::NewSequence();
    r.AppendCallback(Mark("a"))
        .AppendInterval(1)
        .AppendCallback([&] {
            events.push_back("b");
            // The post-increment lets just the first pass restart; the second one runs through.
            if (restarts++ == 0) r.Restart();
        })
        .AppendInterval(1)
        .OnComplete(Mark("done"));
    LongFrame(1.5);  // the rest of this frame is not replayed after the restart
    EXPECT_EQ(events, (std::vector<std::string>{"a", "b"}));
    // The 0.5 s left over after the restart was dropped, so this frame begins at 0 and runs a
    // whole pass of 2 s.
    LongFrame(10);
    EXPECT_EQ(events, (std::vector<std::string>{"a", "b", "a", "b", "done"}));
}

TEST_F(SequenceTest, EmptySequenceCompletesOnItsFirstFrame) {
    int done = 0;
    Sequence s = Tweens::NewSequence();
    s.OnComplete([&] { ++done; });
    // One frame of the default step. A timeline of no length has to complete in it and not wait
    // for an item.
    Run(0.05);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ChildWhoseTargetDiesEndsQuietlyAndTheRestGoesOn) {
    GameObject& coin = Make("coin");
    GameObject& other = Make("other");
    Sequence s = Tweens::NewSequence();
    s.Append(DOLocalMoveX(coin.transform(), 10, 1.f).OnComplete(Mark("coin arrived")))
        .Join(DOLocalMoveX(other.transform(), 10, 1.f).OnComplete(Mark("other arrived")))
        .AppendCallback(Mark("after"))
        .OnComplete(Mark("done"));
    Run(0.5);
    // Half-way through both moves. The dead child reports nothing but keeps its place on the
    // timeline, so "after" is still due at 1 s.
    engine.scene().Destroy(&coin);
    Run(1);
    EXPECT_EQ(events, (std::vector<std::string>{"other arrived", "after", "done"}));
    EXPECT_FLOAT_EQ(X(other), 10.f);
}

TEST_F(SequenceTest, NestedSequencesAndCompleteRunInTimeOrder) {
    GameObject& go = Make("a");
    Sequence inner = Tweens::NewSequence();
    inner.AppendCallback(Mark("inner start"))
        .Append(DOLocalMoveX(go.transform(), 10, 0.5f))
        .AppendCallback(Mark("inner end"));
    Sequence outer = Tweens::NewSequence();
    outer.AppendCallback(Mark("outer start"))
        .AppendInterval(0.25f)
        .Append(inner)
        .InsertCallback(0.5f, Mark("outer 0.5"))
        .Append(DOScale(go.transform(), 3.f, 1.f))
        .OnComplete(Mark("outer done"));
    EXPECT_FLOAT_EQ(outer.Duration(), 1.75f);
    Run(0.1);
    // "outer start" has already run in the first 0.1 s and is not repeated; the remaining items
    // are played to the end in time order.
    outer.Complete();
    EXPECT_EQ(events, (std::vector<std::string>{"outer start", "inner start", "outer 0.5", "inner end",
                                                "outer done"}));
    EXPECT_FLOAT_EQ(X(go), 10.f);
    EXPECT_FLOAT_EQ(go.transform().LocalScale().x, 3.f);
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, UnscaledSequenceDrivesItsChildrenAtTimeScaleZero) {
    GameObject& go = Make("a");
    Sequence s = Tweens::NewSequence();
    // SetUpdate(true) is set on the sequence alone. The child has no clock of its own and takes
    // its time from the parent.
    s.Append(DOLocalMoveX(go.transform(), 10, 1.f).SetEase(Ease::Linear)).SetUpdate(true);
    engine.time().timeScale = 0;
    Run(0.5);
    EXPECT_NEAR(X(go), 5.f, 1e-3f);
}

TEST_F(SequenceTest, EaseOnTheWholeTimeline) {
    GameObject& go = Make("a");
    Sequence s = Tweens::NewSequence();
    // The outer ease bends the timeline's position: at half time InQuad gives 0.25, and the linear
    // child is at 2.5 of 10.
    s.Append(DOLocalMoveX(go.transform(), 10, 1.f).SetEase(Ease::Linear)).SetEase(Ease::InQuad);
    Run(0.5);
    EXPECT_NEAR(X(go), 2.5f, 1e-3f);
}

}  // namespace
}  // namespace engine::test
