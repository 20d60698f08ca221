/*
 * Checks when a coroutine frame is destroyed, and that it happens once: when the owner is
 * destroyed or deactivated, when the routine is stopped or throws, when its caller goes, and at
 * engine shutdown. The coroutines hold either a sentinel that counts its own destruction or a
 * shared_ptr whose use count drops with the frame. Tests start them on a behaviour or detached,
 * step the engine, then compare the counters and the trace. Starting runs the body up to its first
 * suspension, so a sentinel exists before any frame has passed.
 */
#include <memory>
#include <stdexcept>

#include "RoutineFixture.h"

namespace engine::routine_test {
namespace {

// Waits forever (a frame at a time), noting each resume; the sentinel tells when the frame goes away.
Routine GuardedLoop(Probe& probe) {
    // Made when the body first runs, not when the coroutine is created, so a routine that is never
    // started leaves `destroyed` at 0.
    FrameSentinel sentinel(probe.destroyed);
    for (;;) {
        co_await NextFrame();
        // Counted after the wait, so the first run inside StartCoroutine is not a resume.
        ++probe.resumes;
    }
}

TEST_F(RoutineTest, DestroyingTheOwnerDestroysItsRoutinesWithoutResuming) {
    enum class Kill { Object, Component, Parent, ObjectInsideUpdate };
    for (Kill kill : {Kill::Object, Kill::Component, Kill::Parent, Kill::ObjectInsideUpdate}) {
        SCOPED_TRACE(static_cast<int>(kill));
        // Lives outside the engine's scope, because a sentinel may still write to it while the
        // engine is torn down.
        Probe probe;
        {
            Engine local;
            GameObject& parent = local.scene().CreateGameObject("parent");
            GameObject& child = local.scene().CreateGameObject("child", &parent);
            Host& host = child.AddComponent<Host>();
            RoutineHandle h = host.StartCoroutine(GuardedLoop(probe));
            local.Step(kFrame);
            ASSERT_EQ(probe.resumes, 1);
            // The first three kills happen between frames. The fourth needs a running Update, so
            // it is set up after the switch.
            switch (kill) {
                case Kill::Object:
                    local.scene().Destroy(&child);
                    break;
                case Kill::Component:
                    local.scene().Destroy(&host);
                    break;
                case Kill::Parent:
                    local.scene().Destroy(&parent);
                    break;
                case Kill::ObjectInsideUpdate:
                    break;
            }
            if (kill == Kill::ObjectInsideUpdate) {
                // Holds its victim by handle: once the object is destroyed, Get() gives null and
                // the Updates of the later frames do nothing.
                struct Killer : Behaviour {
                    Handle<GameObject> victim;
                    void Update() override {
                        if (GameObject* v = victim.Get()) scene().Destroy(v);
                    }
                };
                local.scene().CreateGameObject("killer").AddComponentWith<Killer>(
                    [&](Killer& k) { k.victim = &child; });
                local.Step(kFrame);  // Start, then the Update that kills, then the routine phase
            } else {
                EXPECT_EQ(probe.destroyed, 1) << "the frame goes at once, not at the end of the frame";
            }
            EXPECT_FALSE(h.IsRunning());
            // Further frames would show a routine that was still scheduled. The count stays at the
            // 1 from before the kill, also when the kill came in an Update just ahead of the
            // routine phase.
            for (int i = 0; i < 10; ++i) local.Step(kFrame);
            EXPECT_EQ(probe.resumes, 1);
        }
        EXPECT_EQ(probe.destroyed, 1) << "destroyed exactly once, the engine's shutdown included";
    }
}

TEST_F(RoutineTest, DeactivatingTheOwnerStopsItsRoutinesForGoodButDisablingDoesNot) {
    GameObject& panel = MakeObject("panel");
    Host& host = MakeHost("button", &panel);
    Probe& stopped = NewProbe();
    host.StartCoroutine(GuardedLoop(stopped));

    // Only the parent is switched off. The button's routine stops because its object is no longer
    // active in the hierarchy, and its frame goes within this call, before any step.
    panel.SetActive(false);
    EXPECT_EQ(stopped.destroyed, 1);
    panel.SetActive(true);
    Frames(3);
    EXPECT_EQ(stopped.resumes, 0) << "reactivating does not bring a stopped routine back";

    Probe& kept = NewProbe();
    host.StartCoroutine(GuardedLoop(kept));
    host.SetEnabled(false);  // a disabled behaviour keeps its routines, as its object is still active
    Frames(2);
    EXPECT_EQ(kept.resumes, 2);
    EXPECT_EQ(kept.destroyed, 0);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefusedAndTheBodyNeverRuns) {
    GameObject& hidden = MakeObject("hidden");
    Host& host = hidden.AddComponent<Host>();
    hidden.SetActive(false);
    ErrorLog log;
    Probe& probe = NewProbe();
    RoutineHandle h = host.StartCoroutine(GuardedLoop(probe));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(probe.destroyed, 0) << "the body did not start, so its sentinel was never made";
    EXPECT_TRUE(log.Contains("hidden")) << "the refusal names the object";
    EXPECT_EQ(scheduler().RunningCount(), 0u);
}

// A routine that stops itself is still executing, so its frame cannot go at once. The code up to
// the next co_await runs, and nothing after that.
Routine StopsItself(Behaviour& self, RoutineHandle& me, std::vector<std::string>& trace) {
    co_await NextFrame();
    self.StopCoroutine(me);
    trace.push_back("goes on to its next suspension");
    co_await NextFrame();
    trace.push_back("never");
}

TEST_F(RoutineTest, StopCoroutineStopsThatRoutineOnlyAndOnlyForItsOwner) {
    Host& host = MakeHost();
    Host& other = MakeHost("other");
    Probe& first = NewProbe();
    Probe& second = NewProbe();
    RoutineHandle a = host.StartCoroutine(GuardedLoop(first));
    RoutineHandle b = host.StartCoroutine(GuardedLoop(second));
    {
        ErrorLog log;
        // Refused with a log line, and the routine keeps running.
        other.StopCoroutine(a);
        EXPECT_TRUE(a.IsRunning()) << "a behaviour cannot stop another's routine";
        EXPECT_FALSE(log.lines.empty());
    }
    host.StopCoroutine(a);
    EXPECT_EQ(first.destroyed, 1);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_TRUE(b.IsRunning());
    host.StopCoroutine(a);  // twice, and a default handle: both harmless
    host.StopCoroutine(RoutineHandle());
    Frames(2);
    EXPECT_EQ(first.resumes, 0);
    EXPECT_EQ(second.resumes, 2);

    RoutineHandle self;
    // The handle goes in by reference because the body starts before the assignment is made. It
    // reads `self` only after its first wait, when the real handle is there; without that wait it
    // would stop a default handle.
    self = host.StartCoroutine(StopsItself(host, self, trace));
    Frames(3);
    EXPECT_EQ(trace, std::vector<std::string>{"goes on to its next suspension"});
    EXPECT_FALSE(self.IsRunning());
}

Routine DestroysItsOwnObject(Behaviour& self, int& destroyed, std::vector<std::string>& trace) {
    FrameSentinel sentinel(destroyed);
    co_await NextFrame();
    // From here on the body uses only `trace`, which belongs to the test, as `self` goes with its
    // object.
    self.scene().Destroy(&self.gameObject());
    trace.push_back("after destroy");
    co_await NextFrame();
    trace.push_back("never");
}

TEST_F(RoutineTest, RoutineDestroyingItsOwnerEndsAtItsNextSuspension) {
    Host& host = MakeHost();
    int& destroyed = NewProbe().destroyed;
    host.StartCoroutine(DestroysItsOwnObject(host, destroyed, trace));
    Frames(3);
    EXPECT_EQ(trace, std::vector<std::string>{"after destroy"});
    EXPECT_EQ(destroyed, 1);
}

Routine ThrowsAfterAFrame(int& destroyed) {
    FrameSentinel sentinel(destroyed);
    co_await NextFrame();
    throw std::runtime_error("bad level data");
}

Routine ThrowsAtOnce() {
    throw std::logic_error("before any wait");
    // Never reached, but it makes this function a coroutine. Without it the exception would leave
    // the plain call to ThrowsAtOnce() and no routine would exist.
    co_return;
}

TEST_F(RoutineTest, RoutineThatThrowsIsLoggedAndDroppedAndTheFrameGoesOn) {
    Host& host = MakeHost("board");
    ErrorLog log;
    int& destroyed = NewProbe().destroyed;
    Probe& healthy = NewProbe();
    RoutineHandle failing = host.StartCoroutine(ThrowsAfterAFrame(destroyed));
    host.StartCoroutine(GuardedLoop(healthy));
    EXPECT_NO_THROW(Frames(1));
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(log.Contains("bad level data"));
    EXPECT_TRUE(log.Contains("board"));
    Frames(1);
    // Two resumes in two frames mean it also ran in the frame in which the other routine threw.
    EXPECT_EQ(healthy.resumes, 2) << "the other routine of the same owner runs on";

    RoutineHandle early;
    // The body runs inside StartCoroutine up to its first wait, so this exception has to be caught
    // there and not in the routine phase.
    EXPECT_NO_THROW(early = host.StartCoroutine(ThrowsAtOnce()));
    EXPECT_FALSE(early.IsRunning());
    EXPECT_TRUE(log.Contains("before any wait"));
}

// The name is taken by value and lives in the coroutine frame. The trace and the counter are
// references and have to outlive it.
Routine Child(std::string name, int frames, std::vector<std::string>& trace, int& destroyed) {
    FrameSentinel sentinel(destroyed);
    trace.push_back(name + " begins " + std::to_string(Time::FrameCount()));
    // With 0 frames the loop never suspends, and the child ends within the co_await that started
    // it.
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    trace.push_back(name + " ends " + std::to_string(Time::FrameCount()));
}

Routine Parent(std::vector<std::string>& trace, int& destroyed) {
    FrameSentinel sentinel(destroyed);
    co_await Child("instant", 0, trace, destroyed);
    trace.push_back("parent after instant " + std::to_string(Time::FrameCount()));
    co_await Child("slow", 2, trace, destroyed);
    trace.push_back("parent after slow " + std::to_string(Time::FrameCount()));
}

TEST_F(RoutineTest, AwaitedRoutineRunsAsAChildAndItsCallerResumesWhenItEnds) {
    Host& host = MakeHost();
    // Three frames share this counter: it reads 1 after the instant child, and 3 once the slow
    // child and the parent have gone too.
    int& destroyed = NewProbe().destroyed;
    RoutineHandle h = host.StartCoroutine(Parent(trace, destroyed));
    EXPECT_EQ(destroyed, 1) << "the instant child is gone as soon as its caller moved on";
    Frames(3);
    // The start comes before any step, hence frame 0. The slow child waits twice and ends in frame
    // 2, and the parent goes on in that same frame, not in frame 3.
    EXPECT_EQ(trace, (std::vector<std::string>{"instant begins 0", "instant ends 0", "parent after instant 0",
                                               "slow begins 0", "slow ends 2", "parent after slow 2"}));
    EXPECT_EQ(destroyed, 3);
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, StoppingACallerDestroysTheChildItWaitsOn) {
    Host& host = MakeHost();
    int& destroyed = NewProbe().destroyed;
    host.StartCoroutine(Parent(trace, destroyed));
    Frames(1);  // the slow child is one frame in
    // The parent is suspended on its child, so stopping it has to take the child's frame along.
    host.StopAllCoroutines();
    EXPECT_EQ(destroyed, 3) << "instant child, slow child and parent, each once";
    Frames(3);
    EXPECT_EQ(trace.back(), "slow begins 0");
}

Routine FailingChild() {
    co_await NextFrame();
    throw std::runtime_error("child failed");
}

Routine CatchingParent(std::string& caught) {
    try {
        co_await FailingChild();
    } catch (const std::runtime_error& e) {
        caught = e.what();
    }
    // Placed after the handler because co_await is not allowed inside a catch block. It shows that
    // the caller can still suspend normally after the failure.
    co_await NextFrame();
    caught += ", parent went on";
}

TEST_F(RoutineTest, ChildExceptionReachesTheCallersCoAwait) {
    Host& host = MakeHost();
    ErrorLog log;
    std::string caught;
    host.StartCoroutine(CatchingParent(caught));
    // In the first frame the child throws and the parent catches; in the second the parent gets
    // past its own wait.
    Frames(2);
    EXPECT_EQ(caught, "child failed, parent went on");
    EXPECT_TRUE(log.lines.empty()) << "a caught failure is not reported";
}

TEST_F(RoutineTest, DetachedRoutineOutlivesTheSceneObjectsAndEndsByStopOrShutdown) {
    Probe stoppedProbe, keptProbe;
    {
        Engine local;
        RoutineScheduler& s = local.System<RoutineScheduler>();
        RoutineHandle stopped = s.StartDetached(GuardedLoop(stoppedProbe));
        RoutineHandle kept = s.StartDetached(GuardedLoop(keptProbe));
        GameObject& any = local.scene().CreateGameObject("any");
        any.AddComponent<Host>().StopAllCoroutines();  // owner-less routines belong to nobody's behaviour
        local.scene().Destroy(&any);
        local.Step(kFrame);
        // A detached routine has no owner to stop it, so this goes through the scheduler. The
        // frame is destroyed within the call, and its one resume came from the step before.
        s.Stop(stopped);
        EXPECT_EQ(stoppedProbe.destroyed, 1);
        local.Step(kFrame);
        EXPECT_TRUE(kept.IsRunning());
        EXPECT_EQ(keptProbe.resumes, 2);
        EXPECT_EQ(stoppedProbe.resumes, 1);
    }
    EXPECT_EQ(keptProbe.destroyed, 1) << "engine shutdown destroys what is left, once";
}

// Parameters live in the coroutine frame, so a copied token shows exactly when the frame is gone.
Routine HoldsToken(std::shared_ptr<int> token) {
    co_await NextFrame();
    ++*token;
}

TEST(RoutineOwnership, FrameOfARoutineNeverStartedGoesWithItsLastRoutineObject) {
    auto token = std::make_shared<int>(0);
    {
        Routine a = HoldsToken(token);
        // One count is held here and one by the parameter stored in the frame, which exists before
        // the routine is started.
        EXPECT_EQ(token.use_count(), 2);
        Routine b = std::move(a);
        Routine c;
        c = std::move(b);
        EXPECT_FALSE(a.IsValid());
        EXPECT_TRUE(c.IsValid());
        EXPECT_EQ(token.use_count(), 2) << "moves hand the one frame on";
    }
    EXPECT_EQ(token.use_count(), 1);
    // The body raises this number after its wait, so 0 shows that destroying the frame did not run
    // it.
    EXPECT_EQ(*token, 0);
}

TEST_F(RoutineTest, RefusedRoutineFrameIsDestroyedAtOnce) {
    GameObject& hidden = MakeObject("hidden");
    Host& host = hidden.AddComponent<Host>();
    hidden.SetActive(false);
    ErrorLog log;
    // A sentinel could not show this case, as the body never runs and makes none. The token is in
    // the frame from its creation, so a count back at 1 proves the frame was released.
    auto token = std::make_shared<int>(0);
    host.StartCoroutine(HoldsToken(token));
    EXPECT_EQ(token.use_count(), 1);
}

}  // namespace
}  // namespace engine::routine_test
