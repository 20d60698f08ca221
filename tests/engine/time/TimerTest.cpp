/*
 * Drives repeating and delayed timers through whole engine frames and checks when their actions
 * ran, by frame number, by engine time or by a counter. A test starts its timers, moves the engine
 * on with Step or Frames and compares the result with beats worked out from the interval; half a
 * second is 30 frames here. Actions capture test locals by reference, so those locals have to
 * outlive the timer's last run.
 */
#include <stdexcept>

#include "RoutineFixture.h"
#include "engine/time/Time.h"
#include "engine/time/Timer.h"

namespace engine::routine_test {
namespace {

class TimerTest : public RoutineTest {
protected:
    // Frame numbers at which the action ran.
    std::function<void()> Record(std::vector<uint64_t>& into) {
        // Keeps a reference to the caller's vector, which must stay alive for as long as the timer
        // can fire.
        return [&into] { into.push_back(Time::FrameCount()); };
    }
};

TEST_F(TimerTest, RepeatingTimerRunsAtOnceThenEveryIntervalUntilCancelled) {
    Host& host = MakeHost();
    engine.Step(kFrame);  // frame 1
    std::vector<uint64_t> runs;
    TimerHandle timer = StartRepeating(host, 0.5f, Record(runs));
    EXPECT_EQ(runs, std::vector<uint64_t>{1}) << "the first run is part of the call";
    Frames(90);  // to frame 91
    // Beats are counted from the call in frame 1 and lie 30 frames apart: 1, 1 + 30, 1 + 60, 1 +
    // 90.
    EXPECT_EQ(runs, (std::vector<uint64_t>{1, 31, 61, 91}));
    timer.Cancel();
    EXPECT_FALSE(timer.IsActive());
    Frames(60);
    EXPECT_EQ(runs.size(), 4u);
}

TEST_F(TimerTest, ScaledTimerFreezesAtTimeScaleZeroAndUnscaledOneRunsOn) {
    Host& host = MakeHost();
    int scaled = 0, unscaled = 0;
    StartRepeating(host, 1.f, [&] { ++scaled; });
    StartRepeating(
        host, 1.f, [&] { ++unscaled; }, false);
    Time::SetTimeScale(0);
    Frames(120);
    EXPECT_EQ(scaled, 1);
    // The run inside the call plus those at 1 s and 2 s of unscaled time.
    EXPECT_EQ(unscaled, 3);
    Time::SetTimeScale(1);
    Frames(60);
    EXPECT_EQ(scaled, 2);
}

TEST_F(TimerTest, LongFrameRunsARepeatingTimerOnceAndKeepsItsBeat) {
    // Raised so that the one-second step below is not cut down to the engine's frame limit.
    engine.time().maximumDeltaTime = 5;
    Host& host = MakeHost();
    std::vector<double> at;
    StartRepeating(host, 0.3f, [&] { at.push_back(Time::TimeSinceStart()); });
    engine.Step(1.0);  // covers 0.3, 0.6 and 0.9
    engine.Step(0.1);  // 1.1: before the next beat at 1.2
    engine.Step(0.1);  // 1.2
    // The runs are at 0, 1.0 and 1.2. Three missed beats collapse into one run, and the next stays
    // on the original grid at 4 x 0.3; counting 0.3 s anew from 1.0 would make it 1.3 and leave
    // two entries here.
    ASSERT_EQ(at.size(), 3u);
    EXPECT_DOUBLE_EQ(at[1], 1.0);
    EXPECT_NEAR(at[2], 1.2, 1e-6);
}

// The shape of a view that polls every second while shown and hides itself when the poll says so.
struct PollingView : Behaviour {
    RepeatingTimer poll;
    bool hideOnPoll = false;
    int polls = 0;
    void OnEnable() override {
        // Start runs the action before it returns. SetActive(false) inside the action therefore
        // reaches OnDisable, which cancels poll while Start is still on the stack, and that
        // cancellation has to survive the return from Start.
        poll.Start(*this, 1.f, [this] {
            ++polls;
            if (hideOnPoll) gameObject().SetActive(false);
        });
    }
    void OnDisable() override { poll.Cancel(); }
};

TEST_F(TimerTest, ActionThatDisablesItsOwnerOnTheFirstRunCancelsTheTimer) {
    GameObject& view = MakeObject("view");
    // Inactive first, so that OnEnable, and with it the first poll, waits until hideOnPoll has
    // been set.
    view.SetActive(false);
    PollingView& v = view.AddComponentWith<PollingView>([](PollingView& p) { p.hideOnPoll = true; });
    view.SetActive(true);
    EXPECT_EQ(v.polls, 1);
    EXPECT_FALSE(view.activeSelf());
    EXPECT_FALSE(v.poll.IsRunning());
    Frames(180);
    EXPECT_EQ(v.polls, 1) << "cancelled from inside its own first run";
    EXPECT_EQ(scheduler().Timers().ActiveCount(), 0u);
}

TEST_F(TimerTest, RepeatingTimerOutlivesDeactivationButNotItsOwner) {
    GameObject& checker = MakeObject("checker");
    Host& host = checker.AddComponent<Host>();
    int runs = 0;
    TimerHandle timer = StartRepeating(host, 1.f, [&] { ++runs; });
    checker.SetActive(false);
    Frames(60);
    EXPECT_EQ(runs, 2) << "an inactive owner's timer keeps running";
    engine.scene().Destroy(&checker);
    EXPECT_FALSE(timer.IsActive());
    Frames(120);
    EXPECT_EQ(runs, 2);
}

TEST_F(TimerTest, RepeatingTimerMemberCancelsOnRestartAndOnDestruction) {
    Host& host = MakeHost();
    int a = 0, b = 0;
    {
        RepeatingTimer timer;
        timer.Start(host, 1.f, [&] { ++a; });
        timer.Start(host, 1.f, [&] { ++b; });  // replaces the first
        // The running timer changes hands here: the source ends up empty, and its destruction must
        // not cancel what it gave away.
        RepeatingTimer moved = std::move(timer);
        EXPECT_FALSE(timer.IsRunning());
        EXPECT_TRUE(moved.IsRunning());
        Frames(60);
    }
    Frames(120);
    // The replaced timer got no further than its immediate run. The second one adds the beat after
    // 60 frames, and the 120 frames after the block add nothing because its owner object is gone.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
}

TEST_F(TimerTest, DelayedCallsRunOnceInOrderOfTheirTimeAndNeverInTheFrameOfTheCall) {
    struct Caller : Behaviour {
        std::vector<std::string>* trace = nullptr;
        void Update() override {
            if (Time::FrameCount() != 1) return;
            // Scheduled longest first, so the order in the trace comes from the due times: 90
            // frames after frame 1 is 91, 30 after is 31, and a delay of zero waits for frame 2.
            // The closures copy the pointer and do not depend on the component.
            DelayedCall(1.5f, [t = trace] { t->push_back("long " + std::to_string(Time::FrameCount())); });
            DelayedCall(0.5f, [t = trace] { t->push_back("short " + std::to_string(Time::FrameCount())); });
            DelayedCall(0.f, [t = trace] { t->push_back("zero " + std::to_string(Time::FrameCount())); });
        }
    };
    MakeObject("caller").AddComponentWith<Caller>([this](Caller& c) { c.trace = &trace; });
    Frames(200);
    EXPECT_EQ(trace, (std::vector<std::string>{"zero 2", "short 31", "long 91"}));
}

TEST_F(TimerTest, OwnedDelayedCallIsDroppedWithItsOwnerAndAHandleCancelsIt) {
    Host& host = MakeHost();
    Host& other = MakeHost("other");
    int ran = 0;
    DelayedCall(host, 0.1f, [&] { ++ran; });
    TimerHandle cancelled = DelayedCall(other, 0.1f, [&] { ++ran; });
    // Adds 10 where the owned calls add 1, so the total shows which calls ran.
    TimerHandle unscaled = DelayedCall(
        0.1f, [&] { ran += 10; }, false);
    engine.scene().Destroy(&host.gameObject());
    cancelled.Cancel();
    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_EQ(ran, 10);
    EXPECT_FALSE(unscaled.IsActive()) << "a one-shot is over once it has run";
}

TEST_F(TimerTest, ThrowingActionCancelsItsTimerOnly) {
    Host& host = MakeHost();
    ErrorLog log;
    int healthy = 0, failing = 0;
    TimerHandle bad = StartRepeating(host, 0.1f, [&] {
        // The first run happens inside StartRepeating; throwing on the second makes the exception
        // surface during a frame.
        if (++failing == 2) throw std::runtime_error("lost connection");
    });
    StartRepeating(host, 0.1f, [&] { ++healthy; });
    EXPECT_NO_THROW(Frames(30));
    EXPECT_EQ(failing, 2);
    EXPECT_FALSE(bad.IsActive());
    // 30 frames are 0.5 s: five beats of 0.1 s after the immediate run.
    EXPECT_EQ(healthy, 6);
    EXPECT_TRUE(log.Contains("lost connection"));
}

}  // namespace
}  // namespace engine::routine_test
