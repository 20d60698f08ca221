/*
 * Checks the message bus as a registry of handler lists, one list per message name, that a
 * dispatch runs through in the order of adding. Small receivers write to a log that the test owns,
 * so the order and number of calls can be compared exactly. The registry is shared by the whole
 * run while the receivers are local to a test, so the tests take their handlers off again before
 * they end. The last test leaves its handler on purpose, to check what happens to a receiver that
 * the engine has destroyed.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "../GameTestFixture.h"
#include "engine/core/Behaviour.h"
#include "foundation/MessageBus.h"

namespace {

// The registry lives for the whole run, so every test uses names of its own.
struct Recorder {
    // Shared by the recorders of a test, so that entries from different receivers fall into one
    // sequence.
    std::vector<std::string>* log;
    std::string id;
    void On(const BusMessage* /*message*/) { log->push_back(id); }
};

// Makes a fresh handler on each call. Two of them are equal when receiver and method match, which
// is how a removal finds a handler that was added through an earlier call.
MessageHandler Of(Recorder& r) {
    return MessageHandler(&r, &Recorder::On);
}

TEST(MessageBusTest, DispatchWithoutListenersDoesNothingAndCreatesNoEntry) {
    MessageBus::Dispatch("bus.nobody");
    EXPECT_FALSE(MessageBus::HasEntry("bus.nobody"));

    std::vector<std::string> log;
    Recorder a{&log, "a"};
    MessageBus::RemoveListener("bus.nobody", Of(a));  // no entry: nothing happens
    EXPECT_FALSE(MessageBus::HasEntry("bus.nobody"));
}

TEST(MessageBusTest, HandlersRunInAddOrderAndRemovalTakesTheLastEqualOne) {
    std::vector<std::string> log;
    Recorder a{&log, "a"}, b{&log, "b"}, never{&log, "never"};
    const std::string name = "bus.order";
    MessageBus::AddListener(name, Of(a));
    MessageBus::AddListener(name, Of(b));
    MessageBus::AddListener(name, Of(a));  // a second subscription runs a second time

    MessageBus::Dispatch(name);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));

    // Same method but another receiver, so it equals none of the three handlers.
    MessageBus::RemoveListener(name, Of(never));  // never added: the list is unchanged
    EXPECT_EQ(MessageBus::HandlerCount(name), 3);

    MessageBus::RemoveListener(name, Of(a));  // the later a goes, the earlier stays
    log.clear();
    MessageBus::Dispatch(name);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));

    MessageBus::RemoveListener(name, Of(a));
    MessageBus::RemoveListener(name, Of(b));
    log.clear();
    MessageBus::Dispatch(name);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(MessageBus::HasEntry(name));  // entries stay, empty
}

// A dispatch works on the list as it stood at the start. The first one runs editor and second
// although editor removes both, and late, added meanwhile, waits. The list is then just late,
// which the second dispatch shows.
TEST(MessageBusTest, ChangesMadeDuringADispatchApplyFromTheNextOne) {
    std::vector<std::string> log;
    const std::string name = "bus.reentrant";
    Recorder second{&log, "second"}, late{&log, "late"};
    struct Editor {
        std::vector<std::string>* log;
        Recorder* second;
        Recorder* late;
        std::string name;
        void On(const BusMessage*) {
            log->push_back("editor");
            MessageBus::RemoveListener(name, Of(*second));
            MessageBus::AddListener(name, Of(*late));
            // Removing the handler that is currently running must not disturb the rest of the
            // dispatch.
            MessageBus::RemoveListener(name, MessageHandler(this, &Editor::On));
        }
    } editor{&log, &second, &late, name};

    MessageBus::AddListener(name, MessageHandler(&editor, &Editor::On));
    MessageBus::AddListener(name, Of(second));
    MessageBus::Dispatch(name);
    EXPECT_EQ(log, (std::vector<std::string>{"editor", "second"}));

    log.clear();
    MessageBus::Dispatch(name);
    EXPECT_EQ(log, (std::vector<std::string>{"late"}));
    // The registry outlives this function, so a handler left behind would point at a recorder that
    // no longer exists.
    MessageBus::RemoveListener(name, Of(late));
}

TEST(MessageBusTest, AnEmptyNameNeverDispatches) {
    std::vector<std::string> log;
    Recorder a{&log, "a"};
    MessageBus::AddListener("", Of(a));
    MessageBus::Dispatch("");
    EXPECT_TRUE(log.empty());
    MessageBus::RemoveListener("", Of(a));
}

TEST(MessageBusTest, HandlersReceiveTheMessageOrNone) {
    std::vector<const BusMessage*> seen;
    struct Catcher {
        std::vector<const BusMessage*>* seen;
        void On(const BusMessage* message) { seen->push_back(message); }
    } catcher{&seen};
    const std::string name = "bus.payload";
    MessageBus::AddListener(name, MessageHandler(&catcher, &Catcher::On));

    const BusMessage withValues(name, 3, std::string("three"));
    MessageBus::Dispatch(name, withValues);
    MessageBus::Dispatch(name);
    // Stops the test here if a call is missing, since the next lines index into the list.
    ASSERT_EQ(seen.size(), 2u);
    // Comparing addresses shows that the bus hands on the sender's own object and makes no copy.
    ASSERT_EQ(seen[0], &withValues);
    ASSERT_TRUE(withValues.args.has_value());
    // any_cast throws unless the type matches exactly, which is why the message was built with a
    // std::string and not a bare literal.
    EXPECT_EQ(std::any_cast<int>(withValues.args->at(0)), 3);
    EXPECT_EQ(std::any_cast<std::string>(withValues.args->at(1)), "three");
    EXPECT_EQ(seen[1], nullptr);
    // Without values the list is absent, not empty.
    EXPECT_FALSE(BusMessage(name).args.has_value());
    MessageBus::RemoveListener(name, MessageHandler(&catcher, &Catcher::On));
}

// A receiver owned by the engine, unlike the plain recorders above, so the bus can be tested
// against its destruction.
class Listener : public engine::Behaviour {
public:
    int received = 0;
    void OnMessage(const BusMessage*) { ++received; }
};

class MessageBusObjectTest : public GameTestFixture {};

TEST_F(MessageBusObjectTest, AReceiverDestroyedWithoutRemovingItselfIsSkipped) {
    const std::string name = "bus.destroyed";
    engine::GameObject& object = Scene().CreateGameObject("listener");
    Listener& listener = object.AddComponent<Listener>();
    MessageBus::AddListener(name, MessageHandler(&listener, &Listener::OnMessage));
    MessageBus::Dispatch(name);
    EXPECT_EQ(listener.received, 1);

    Scene().Destroy(&object);
    MessageBus::Dispatch(name);  // the listener's memory is still there until the frame ends, but it is dead
    // Has to be read before the next frame ends, because the listener's memory is released then.
    EXPECT_EQ(listener.received, 1);
    Engine().Step(1.0 / 60);
    MessageBus::Dispatch(name);  // and once freed, nothing touches it
}

}  // namespace
