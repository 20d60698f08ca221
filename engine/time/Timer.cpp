/*
 * Finds the right engine's TimerQueue and passes the action on to it. Calls with an owner use the
 * engine of the owner's scene, while the ownerless one uses the current engine. The queue belongs
 * to RoutineScheduler, which is created here if needed. Without an engine a warning is logged and
 * the caller gets an empty handle.
 */
#include "engine/time/Timer.h"

#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/util/Log.h"

namespace engine {

namespace {
TimerQueue* TimersOf(const Behaviour& owner) {
    Engine* engine = owner.scene().engine();
    if (!engine) {
        Log::Warning("timer of '{}' not scheduled: its scene has no engine", owner.gameObject().Name());
        return nullptr;
    }
    return &engine->System<RoutineScheduler>().Timers();
}
}  // namespace

TimerHandle DelayedCall(float seconds, std::function<void()> action, bool scaled) {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) {
        Log::Warning("delayed call not scheduled: no engine is running");
        return {};
    }
    return engine->System<RoutineScheduler>().Timers().Delay(nullptr, seconds, std::move(action), scaled);
}

TimerHandle DelayedCall(Behaviour& owner, float seconds, std::function<void()> action, bool scaled) {
    TimerQueue* timers = TimersOf(owner);
    return timers ? timers->Delay(&owner, seconds, std::move(action), scaled) : TimerHandle();
}

TimerHandle StartRepeating(Behaviour& owner, float interval, std::function<void()> action, bool scaled) {
    TimerQueue* timers = TimersOf(owner);
    if (!timers) return {};
    TimerHandle timer = timers->AddRepeating(&owner, interval, std::move(action), scaled);
    timers->RunFirst(timer);
    return timer;
}

RepeatingTimer::RepeatingTimer(RepeatingTimer&& other) noexcept : _timer(std::exchange(other._timer, {})) {}

RepeatingTimer& RepeatingTimer::operator=(RepeatingTimer&& other) noexcept {
    if (this != &other) {
        // Cancelled before the handle is overwritten, since this object would otherwise have no
        // way left to stop its old timer.
        Cancel();
        _timer = std::exchange(other._timer, {});
    }
    return *this;
}

void RepeatingTimer::Start(Behaviour& owner, float interval, std::function<void()> action, bool scaled) {
    // Comes before the lookup, so the previous timer ends even if the new one cannot be scheduled.
    Cancel();
    TimerQueue* timers = TimersOf(owner);
    if (!timers) return;
    // Stored before RunFirst, so a Cancel made from within that call reaches the new timer.
    _timer = timers->AddRepeating(&owner, interval, std::move(action), scaled);
    timers->RunFirst(_timer);
}

void RepeatingTimer::Cancel() {
    _timer.Cancel();
    _timer = {};
}

}  // namespace engine
