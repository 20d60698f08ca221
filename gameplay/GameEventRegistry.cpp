#include "gameplay/GameEventRegistry.h"

#include <algorithm>

#include "engine/util/Log.h"
#include "screens/RandomRewardEvent.h"

namespace Tovric::GameEvent {

GameEventRegistry::Table& GameEventRegistry::Events() {
    static Table table = Build();
    return table;
}

// The game's own events: the random reward event. (The event is a screen's, but the game library holds
// gameplay and screens alike, so the registry knows it without a start-up hook.)
GameEventRegistry::Table GameEventRegistry::Build() {
    Table table;
    Add(table, std::make_shared<Impls::RandomRewardEvent>());
    return table;
}

bool GameEventRegistry::Add(Table& table, std::shared_ptr<IGameEvent> event) {
    if (!event) return false;
    std::string name = event->GetName();
    if (table.eventsByName.contains(name)) {
        engine::Log::Error("A game event named \"{}\" is registered already; the second one is dropped",
                           name);
        return false;
    }
    table.events.push_back(event);
    table.eventsByName.emplace(std::move(name), std::move(event));
    return true;
}

bool GameEventRegistry::Trigger(std::string_view name, std::function<void(bool)> done) {
    Table& table = Events();
    const auto it = table.eventsByName.find(name);
    if (it == table.eventsByName.end()) return false;
    // Held for the call: the event may unregister itself while it runs.
    const std::shared_ptr<IGameEvent> event = it->second;
    event->Trigger(std::move(done));
    return true;
}

bool GameEventRegistry::Contains(std::string_view name) {
    const Table& table = Events();
    return table.eventsByName.find(name) != table.eventsByName.end();
}

bool GameEventRegistry::Register(std::shared_ptr<IGameEvent> event) {
    return Add(Events(), std::move(event));
}

std::shared_ptr<IGameEvent> GameEventRegistry::Unregister(std::string_view name) {
    Table& table = Events();
    const auto it = table.eventsByName.find(name);
    if (it == table.eventsByName.end()) return nullptr;
    std::shared_ptr<IGameEvent> event = it->second;
    table.eventsByName.erase(it);
    std::erase(table.events, event);
    return event;
}

}  // namespace Tovric::GameEvent
