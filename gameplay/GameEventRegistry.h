#pragma once
// The game events, by name. The registry is built once, on first use, with the game's own events; screens
// that serve an event themselves (and tests) add theirs with Register. Names are unique.
//
// Trigger answers whether an event of that name ran, so a caller that waits for `done` can go on by itself
// when nothing will ever call it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/IGameEvent.h"

namespace Tovric::GameEvent {

class GameEventRegistry {
public:
    GameEventRegistry() = delete;

    static constexpr const char* RandomRewardEventName = "RandomRewardEvent";

    // Runs the named event with `done`; an unknown name does nothing (and `done` is never called).
    static bool Trigger(std::string_view name, std::function<void(bool)> done = {});
    static bool Contains(std::string_view name);
    // False, and the event is dropped with a log line, when the name is taken.
    static bool Register(std::shared_ptr<IGameEvent> event);
    // The removed event, or null when there was none of that name.
    static std::shared_ptr<IGameEvent> Unregister(std::string_view name);

private:
    struct Table {
        std::vector<std::shared_ptr<IGameEvent>> events;
        std::map<std::string, std::shared_ptr<IGameEvent>, std::less<>> eventsByName;
    };
    static Table& Events();
    static Table Build();
    static bool Add(Table& table, std::shared_ptr<IGameEvent> event);
};

}  // namespace Tovric::GameEvent
