#pragma once
// An optional interlude that gameplay starts by name (a reward popup, for instance) without knowing which
// screen serves it. `done`, when given, is told true when the event ran to its end and false when it
// declined; an event may call it at once or frames later.
#include <functional>
#include <string>

namespace Tovric::GameEvent {

class IGameEvent {
public:
    virtual ~IGameEvent() = default;
    virtual std::string GetName() const = 0;
    virtual void Trigger(std::function<void(bool)> done) = 0;
};

}  // namespace Tovric::GameEvent
