/*
 * Measures in which frame a wait ends. Small coroutines await one kind of wait, then set a flag,
 * raise a counter or log the frame number, while the tests step the engine by known amounts. A
 * routine runs at once up to its first co_await and later resumes in the routine phase, which
 * follows the Updates of the same frame. The expected numbers rest on that order.
 */
#include <stdexcept>

#include "RoutineFixture.h"
#include "engine/time/Time.h"

namespace engine::routine_test {
namespace {

Routine MarkAfterSeconds(float seconds, bool& done) {
    co_await WaitForSeconds(seconds);
    done = true;
}

Routine MarkAfterRealSeconds(float seconds, bool& done) {
    co_await WaitForSecondsRealtime(seconds);
    done = true;
}

Routine CountEveryHalfSecond(int& count) {
    for (;;) {
        co_await WaitForSeconds(0.5f);
        ++count;
    }
}

Routine CountFrames(int& count) {
    for (;;) {
        co_await NextFrame();
        ++count;
    }
}

TEST(RoutineWaitTiming, WaitEndsOnTheFirstFrameWhoseTimeReachesIt) {
    struct Case {
        float wait;
        double step;
        float timeScale;
        int frames;
    };
    // Steps of 0.1 s reach 0.1, 0.2 and 0.3, so a wait of 0.25 ends on the third frame. Half the
    // time scale doubles 60 frames to 120, and a negative wait acts like a zero one.
    const Case cases[] = {
        {1.f, 1.0 / 60, 1.f, 60}, {1.f, 1.0 / 60, 0.5f, 120},
        {1.f, 0.01, 1.f, 100},  // 0.01 is a little less than 0.01 as a float: 100 of them still make 1 s
        {0.25f, 0.1, 1.f, 3},     {0.f, 1.0 / 60, 1.f, 1},  // a zero wait still waits for the next frame
        {-1.f, 1.0 / 60, 1.f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "wait " << c.wait << " step " << c.step << " scale " << c.timeScale);
        Engine engine;
        engine.Step(c.step);  // a frame already run: the wait counts from the frame it starts in
        engine.time().timeScale = c.timeScale;
        bool done = false;
        Host& host = engine.scene().CreateGameObject("host").AddComponent<Host>();
        host.StartCoroutine(MarkAfterSeconds(c.wait, done));
        int frames = 0;
        // The limit turns a wait that never ends into a failed comparison instead of a hang. The
        // longest case needs 120 frames.
        while (!done && frames < 1000) {
            engine.Step(c.step);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
    }
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroWhileRealtimeWaitsRun) {
    Host& host = MakeHost();
    bool scaledDone = false;
    bool realDone = false;
    host.StartCoroutine(MarkAfterSeconds(1.f, scaledDone));
    host.StartCoroutine(MarkAfterRealSeconds(1.f, realDone));
    // 30 frames at 60 Hz bring both waits to 0.5 s.
    Frames(30);
    Time::SetTimeScale(0);
    Frames(90);  // 0.5 s scaled so far, 2 s real
    EXPECT_TRUE(realDone);
    EXPECT_FALSE(scaledDone);
    Time::SetTimeScale(1);
    // The scaled wait still needs 0.5 s, which is 30 frames, so after 29 it is one short.
    Frames(29);
    EXPECT_FALSE(scaledDone);
    Frames(1);
    EXPECT_TRUE(scaledDone) << "the paused stretch counts for nothing, the rest of the wait still does";
}

TEST_F(RoutineTest, LongFrameEndsAWaitOnceAndTheNextWaitCountsFromThere) {
    // Well above the 1.0 s step below, so that the step counts in full.
    engine.time().maximumDeltaTime = 5;
    Host& host = MakeHost();
    int count = 0;
    host.StartCoroutine(CountEveryHalfSecond(count));
    engine.Step(1.0);
    EXPECT_EQ(count, 1) << "one resume per frame, however many waits the frame could have covered";
    engine.Step(0.25);
    EXPECT_EQ(count, 1);
    // The second wait began at 1.0 s, where the long frame ended: 1.25 s is too early and 1.5 s
    // completes it.
    engine.Step(0.25);
    EXPECT_EQ(count, 2);
}

// Logs "update N" every frame and starts its routine in the Update of frame `startFrame`.
struct FrameTracer : Behaviour {
    std::vector<std::string>* trace = nullptr;
    uint64_t startFrame = 1;
    void Update() override {
        trace->push_back("update " + std::to_string(Time::FrameCount()));
        if (Time::FrameCount() == startFrame) StartCoroutine(Body(*trace));
    }
    // Static, so the coroutine frame holds no `this` and depends only on the trace.
    static Routine Body(std::vector<std::string>& trace) {
        trace.push_back("started " + std::to_string(Time::FrameCount()));
        co_await NextFrame();
        trace.push_back("resumed " + std::to_string(Time::FrameCount()));
    }
};

TEST_F(RoutineTest, StartRunsAtOnceAndNextFrameResumesAfterTheNextUpdate) {
    MakeObject("tracer").AddComponentWith<FrameTracer>([this](FrameTracer& t) {
        t.trace = &trace;
        t.startFrame = 2;
    });
    Frames(3);
    // "started 2" follows "update 2" because the body runs inside StartCoroutine. The routine
    // phase of frame 2 is still to come at that point, yet NextFrame does not end there but in
    // frame 3.
    EXPECT_EQ(trace,
              (std::vector<std::string>{"update 1", "update 2", "started 2", "update 3", "resumed 3"}));
}

TEST_F(RoutineTest, NextFrameAwaitedInTheRoutinePhaseWaitsForTheFollowingFrame) {
    Host& host = MakeHost();
    int count = 0;
    host.StartCoroutine(CountFrames(count));
    Frames(5);
    // Each resume awaits NextFrame again from within the routine phase. If that could end in the
    // same phase, the count would pass 5.
    EXPECT_EQ(count, 5);
}

Routine WaitForFlag(const bool& flag, int& checks, std::vector<std::string>& trace) {
    co_await WaitUntil([&] {
        ++checks;
        return flag;
    });
    trace.push_back("until " + std::to_string(Time::FrameCount()));
    co_await WaitWhile([&] { return flag; });
    trace.push_back("while " + std::to_string(Time::FrameCount()));
}

TEST_F(RoutineTest, WaitUntilChecksOnceAFrameAndWaitWhileMirrorsIt) {
    Host& host = MakeHost();
    bool flag = false;
    int checks = 0;
    host.StartCoroutine(WaitForFlag(flag, checks, trace));
    EXPECT_EQ(checks, 1) << "checked when awaited";
    Frames(3);
    // One check when awaited and one in each of the three frames.
    EXPECT_EQ(checks, 4);
    flag = true;  // as an Update of frame 4 would set it: the routine phase comes after
    Frames(1);
    // WaitWhile began in frame 4, right after WaitUntil ended, and the flag holds it through
    // frames 5 and 6. Cleared before frame 7, it ends there.
    Frames(2);
    flag = false;
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"until 4", "while 7"}));
}

Routine PassesAMetCondition(bool& past) {
    co_await WaitUntil([] { return true; });
    co_await WaitWhile([] { return false; });
    past = true;
}

Routine CatchesPredicateFailure(std::string& caught) {
    int calls = 0;
    try {
        // The first call is made when awaited and returns false, so the routine suspends. The
        // second comes with the next frame's check and throws.
        co_await WaitUntil([&calls]() -> bool {
            if (++calls == 2) throw std::runtime_error("sensor gone");
            return false;
        });
    } catch (const std::runtime_error& e) {
        caught = e.what();
    }
}

TEST_F(RoutineTest, ConditionAlreadyMetDoesNotSuspendAndAThrowingPredicateFailsTheAwait) {
    Host& host = MakeHost();
    bool past = false;
    host.StartCoroutine(PassesAMetCondition(past));
    // No frame has been stepped, so both waits must have passed without suspending.
    EXPECT_TRUE(past);

    std::string caught;
    RoutineHandle h = host.StartCoroutine(CatchesPredicateFailure(caught));
    Frames(1);
    EXPECT_EQ(caught, "sensor gone") << "the predicate's exception reaches the routine at its co_await";
    EXPECT_FALSE(h.IsRunning());
}

}  // namespace
}  // namespace engine::routine_test
