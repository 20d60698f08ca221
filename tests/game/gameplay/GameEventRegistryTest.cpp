/*
 * Checks that the registry finds events by name, keeps names unique and copes with an event that
 * unregisters itself during its own run. The registry is reached through static calls and outlives
 * a single test, so a registered event has to be taken out again: one test leaves that to
 * ScopedGameEvent, another to the event itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FlowTestSupport.h"
#include "gameplay/GameEventRegistry.h"

using Tovric::GameEvent::GameEventRegistry;
using Tovric::GameEvent::IGameEvent;

namespace {

class NamedEvent : public IGameEvent {
public:
    explicit NamedEvent(std::string name, bool unregisterItself = false)
        : _name(std::move(name)), _unregisterItself(unregisterItself) {}
    std::string GetName() const override { return _name; }
    void Trigger(std::function<void(bool)> done) override {
        ++triggers;
        // The registry entry goes away before the answer is given, so the callback has to work
        // without it.
        if (_unregisterItself) GameEventRegistry::Unregister(_name);
        // A trigger may come without a callback, and calling an empty std::function throws.
        if (done) done(true);
    }
    int triggers = 0;

private:
    std::string _name;
    bool _unregisterItself;
};

}  // namespace

TEST(GameEventRegistryTest, AnUnknownNameDoesNothingAndNeverAnswers) {
    bool answered = false;
    EXPECT_FALSE(GameEventRegistry::Trigger("NoSuchEvent", [&answered](bool) { answered = true; }));
    EXPECT_FALSE(answered);
}

TEST(GameEventRegistryTest, NamesAreUniqueAndAnEventRunsWithItsCallback) {
    auto first = std::make_shared<NamedEvent>("TestEvent");
    flowtest::ScopedGameEvent registered(first);
    // The refused duplicate does not replace the first event, whose count reaches 2 below.
    EXPECT_FALSE(GameEventRegistry::Register(std::make_shared<NamedEvent>("TestEvent")));
    bool answer = false;
    EXPECT_TRUE(GameEventRegistry::Trigger("TestEvent", [&answer](bool done) { answer = done; }));
    EXPECT_TRUE(GameEventRegistry::Trigger("TestEvent"));  // no callback
    EXPECT_EQ(first->triggers, 2);
    EXPECT_TRUE(answer);
}

TEST(GameEventRegistryTest, AnEventMayTakeItselfAwayWhileItRuns) {
    auto event = std::make_shared<NamedEvent>("OneShot", true);
    GameEventRegistry::Register(event);
    bool answered = false;
    EXPECT_TRUE(GameEventRegistry::Trigger("OneShot", [&answered](bool) { answered = true; }));
    EXPECT_TRUE(answered);
    EXPECT_FALSE(GameEventRegistry::Contains("OneShot"));
}
