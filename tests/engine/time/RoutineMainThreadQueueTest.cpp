// The main-thread queue is how answers from outside services join the frame loop (and the routines waiting
// on them): posted from any thread, run at the start of the next frame, before input and updates.
#include <thread>

#include "RoutineFixture.h"

namespace engine::routine_test {
namespace {

struct UpdateTracer : Behaviour {
    std::vector<std::string>* trace = nullptr;
    void Update() override { trace->push_back("update"); }
};

Routine AwaitAnswer(const bool& answered, std::vector<std::string>& trace) {
    co_await WaitUntil([&answered] { return answered; });
    trace.push_back("routine saw answer");
}

TEST_F(RoutineTest, PostedActionsRunAtTheNextFrameStartBeforeUpdatesAndRoutines) {
    MakeObject("tracer").AddComponentWith<UpdateTracer>([this](UpdateTracer& t) { t.trace = &trace; });
    bool answered = false;
    MakeHost().StartCoroutine(AwaitAnswer(answered, trace));
    Frames(1);
    trace.clear();

    std::thread service([&] {
        engine.mainThread().Post([&] {
            answered = true;
            trace.push_back("answer");
            engine.mainThread().Post([&] { trace.push_back("posted while draining"); });
        });
    });
    service.join();
    EXPECT_TRUE(trace.empty()) << "nothing runs on the posting thread";
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"answer", "update", "routine saw answer"}));
    EXPECT_EQ(engine.mainThread().PendingCount(), 1u);
    trace.clear();
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"posted while draining", "update"}));
}

}  // namespace
}  // namespace engine::routine_test
