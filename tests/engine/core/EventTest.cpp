/*
 * Checks how Event keeps its handlers: in order of adding, through changes made while it is being
 * raised, and when an owner is destroyed. Listener components or plain lambdas are added, the
 * event is raised, and the vector they write to shows which ran and in what order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/events/Event.h"

using namespace engine;

namespace {

// Writes id * 100 + v, so listener 2 given 1 leaves 201 and an entry tells both who ran and with
// what. The seen pointer must be set before the first raise.
struct Listener : Behaviour {
    std::vector<int>* seen = nullptr;
    int id = 0;
    void OnValue(int v) { seen->push_back(id * 100 + v); }
};

TEST(EventTest, OrderIdentityAndRemoval) {
    std::vector<int> seen;
    Engine engine;
    auto& a = engine.scene().CreateGameObject("a").AddComponentWith<Listener>([&](Listener& l) {
        l.seen = &seen;
        l.id = 1;
    });
    auto& b = engine.scene().CreateGameObject("b").AddComponentWith<Listener>([&](Listener& l) {
        l.seen = &seen;
        l.id = 2;
    });
    Event<int> ev;
    ev.Add(&a, &Listener::OnValue);
    ev.Add(&b, &Listener::OnValue);
    ev.Add(&a, &Listener::OnValue);  // duplicates allowed
    EXPECT_EQ(ev.Count(), 3);
    ev.Invoke(1);
    EXPECT_EQ(seen, (std::vector<int>{101, 201, 101}));
    ev.Remove(&a, &Listener::OnValue);  // removes the latest one
    EXPECT_TRUE(ev.Contains(&a, &Listener::OnValue));
    ev.Remove(&a, &Listener::OnValue);
    EXPECT_FALSE(ev.Contains(&a, &Listener::OnValue));
    EXPECT_EQ(ev.Count(), 1);
}

TEST(EventTest, HandlerRemovesItselfAndAnotherMidRaise) {
    Event<> ev;
    std::vector<char> calls;
    EventToken second = 0, first = 0;
    first = ev.Add([&] {
        calls.push_back('a');
        ev.Remove(first);
        // The second handler was registered when the raise began but has not run yet, so removing
        // it here must still skip it.
        ev.Remove(second);
        ev.Add([&] { calls.push_back('n'); });  // waits for the next raise
    });
    second = ev.Add([&] { calls.push_back('b'); });
    ev.Add([&] { calls.push_back('c'); });
    ev.Invoke();
    EXPECT_EQ(calls, (std::vector<char>{'a', 'c'}));
    calls.clear();
    ev.Invoke();
    // The handler added during the first raise stands behind 'c', so it runs last.
    EXPECT_EQ(calls, (std::vector<char>{'c', 'n'}));
}

TEST(EventTest, DestroyedOwnerIsReleased) {
    std::vector<int> seen;
    Engine engine;
    GameObject& go = engine.scene().CreateGameObject("a");
    auto& l = go.AddComponentWith<Listener>([&](Listener& x) {
        x.seen = &seen;
        x.id = 1;
    });
    Event<int> ev;
    ev.Add(&l, &Listener::OnValue);
    // A lambda added with an owner must go away with it, just as the member handler does.
    ev.Add(&l, [&](int) { seen.push_back(-1); });
    engine.scene().Destroy(&go);
    // The count drops at once, before the engine steps.
    EXPECT_EQ(ev.Count(), 0);
    engine.Step(1.0 / 60);
    ev.Invoke(5);
    EXPECT_TRUE(seen.empty());
}

}  // namespace
