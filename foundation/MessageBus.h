#pragma once
// Connects senders and receivers by message name where the sender cannot know its receivers (every
// localised label on every open screen, for one). Names compare exactly.
//
// - AddListener appends; a handler added twice runs twice and needs two removals.
// - RemoveListener takes away the most recently added equal handler; the name's entry stays, even empty.
// - Dispatch runs the handlers present when it starts, in the order they were added: handlers added or
//   removed by a running handler take effect from the next dispatch. An empty name, or a name nobody
//   registered, does nothing (and creates no entry).
//
// One registry for the whole run, never cleared; receivers remove their own handlers (a destroyed scene
// object that did not is skipped, see MessageHandler). Main thread only.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/BusMessage.h"
#include "foundation/MessageHandler.h"

class MessageBus {
public:
    MessageBus() = delete;

    static void AddListener(const std::string& name, MessageHandler handler);
    static void RemoveListener(const std::string& name, const MessageHandler& handler);
    static void Dispatch(std::string_view name, const BusMessage* message = nullptr);
    static void Dispatch(std::string_view name, const BusMessage& message) { Dispatch(name, &message); }

    // Read-only views for tests and diagnostics.
    static bool HasEntry(std::string_view name);
    static int HandlerCount(std::string_view name);

private:
    using Registry = std::map<std::string, std::vector<MessageHandler>, std::less<>>;
    static Registry& handlers();
};
