#pragma once
// Timer helpers for game code, driven by the routine phase of the frame (see TimerQueue.h for the timing
// rules: never due in the frame they were made in, repeating timers keep their beat, dead owners drop them).
//
//     // a behaviour that polls while it is shown
//     void OnEnable() override { _poll.Start(*this, 1.f, [this] { Poll(); }); }   // runs Poll now, then
//     every 1 s void OnDisable() override { _poll.Cancel(); } RepeatingTimer _poll;
//
//     DelayedCall(0.5f, [] { ... });   // once, half a second of game time from now
//
// `scaled` picks the clock: true follows the game's time scale (frozen at 0), false runs on unscaled time.
#include <functional>

#include "engine/time/TimerHandle.h"

namespace engine {

class Behaviour;

// Runs `action` once, `seconds` from now: in the first frame whose accumulated time reaches it, and never in
// the frame of the call (0 or less means the next frame). Without an owner it belongs to the current engine
// and only its handle cancels it; with one it is dropped, without running, if the owner is destroyed first.
TimerHandle DelayedCall(float seconds, std::function<void()> action, bool scaled = true);
TimerHandle DelayedCall(Behaviour& owner, float seconds, std::function<void()> action, bool scaled = true);

// Runs `action` now, then every `interval` seconds, for as long as the owner lives or until cancelled through
// the handle. Deactivating the owner does not stop it.
TimerHandle StartRepeating(Behaviour& owner, float interval, std::function<void()> action,
                           bool scaled = true);

// The owning form of a repeating timer, for a behaviour's member: Start (re)starts it, destroying or
// reassigning the member cancels it. The timer is known to the member before its first run, so an action that
// ends up cancelling it (directly, or by disabling the owner) works from the first run on.
class RepeatingTimer {
public:
    RepeatingTimer() = default;
    RepeatingTimer(RepeatingTimer&& other) noexcept;
    RepeatingTimer& operator=(RepeatingTimer&& other) noexcept;
    RepeatingTimer(const RepeatingTimer&) = delete;
    RepeatingTimer& operator=(const RepeatingTimer&) = delete;
    ~RepeatingTimer() { Cancel(); }

    // Cancels the previous run of this timer, then runs `action` now and every `interval` seconds after.
    void Start(Behaviour& owner, float interval, std::function<void()> action, bool scaled = true);
    void Cancel();
    bool IsRunning() const { return _timer.IsActive(); }
    const TimerHandle& handle() const { return _timer; }

private:
    TimerHandle _timer;
};

}  // namespace engine
