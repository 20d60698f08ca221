/*
 * Keeps one map from message name to a list of handlers, which the static methods share through
 * handlers(). Adding creates the entry, while removing and dispatching only look it up, so they
 * never add a name.
 */
#include "foundation/MessageBus.h"

#include <algorithm>

MessageBus::Registry& MessageBus::handlers() {
    static Registry registry;
    return registry;
}

void MessageBus::AddListener(const std::string& name, MessageHandler handler) {
    handlers()[name].push_back(std::move(handler));
}

void MessageBus::RemoveListener(const std::string& name, const MessageHandler& handler) {
    auto entry = handlers().find(name);
    if (entry == handlers().end()) return;
    std::vector<MessageHandler>& list = entry->second;
    auto last = std::find(list.rbegin(), list.rend(), handler);
    // A reverse iterator's base() is one past its element, so std::next steps back onto it: in [A,
    // B, A], removing A erases index 2 and leaves [A, B].
    if (last != list.rend()) list.erase(std::next(last).base());
}

void MessageBus::Dispatch(std::string_view name, const BusMessage* message) {
    if (name.empty()) return;
    auto entry = handlers().find(name);
    if (entry == handlers().end() || entry->second.empty()) return;
    // A copy: handlers may add or remove listeners (even under this name) while the dispatch runs.
    const std::vector<MessageHandler> snapshot = entry->second;
    for (const MessageHandler& handler : snapshot) handler(message);
}

bool MessageBus::HasEntry(std::string_view name) {
    return handlers().find(name) != handlers().end();
}

int MessageBus::HandlerCount(std::string_view name) {
    auto entry = handlers().find(name);
    return entry == handlers().end() ? 0 : static_cast<int>(entry->second.size());
}
