#pragma once
// The timers of one engine: one-shot delayed calls and repeating timers, run in the routine phase right
// after the routines (RoutineScheduler owns the queue and ticks it). Game code uses the helpers of Timer.h.
//
// Timing: a timer is due when the accumulated frame time (scaled or unscaled) reaches its time, and never in
// the frame it was scheduled in. A repeating timer runs at most once a frame and keeps its beat: after a
// frame long enough to cover several periods it runs once and skips the periods it missed, staying on the
// grid start + k * interval. An interval of 0 or less runs it every frame.
//
// Ownership: a timer with an owner is dropped, without running, once the owner is destroyed. Deactivating or
// disabling the owner does not stop it (unlike routines); cancel it in OnDisable if that is wanted.
// An action that throws is logged and its timer cancelled.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/time/Time.h"
#include "engine/time/TimerHandle.h"

namespace engine {

namespace detail {
struct TimerEntry {
    Handle<Behaviour> owner;
    bool hasOwner = false;
    std::function<void()> action;
    double interval = 0;
    bool repeating = false;
    bool scaled = true;
    double due = 0;
    uint64_t frame = 0;      // frame it was scheduled (or last ran) in
    bool busy = false;       // its action is running: the action is released only after it returns
    bool cancelled = false;  // cancelled, finished or failed

    bool IsActive() const { return !cancelled && !(hasOwner && owner.IsNull()); }
    // Releases the action (and what it captured) now unless it is running; then after it returns.
    void Cancel() {
        cancelled = true;
        if (!busy) action = nullptr;
    }
};
}  // namespace detail

class TimerQueue {
public:
    explicit TimerQueue(const TimeState& time) : _time(time) {}
    TimerQueue(const TimerQueue&) = delete;
    TimerQueue& operator=(const TimerQueue&) = delete;

    // Runs `action` once after `seconds`. `owner` may be null (a timer of an engine service).
    TimerHandle Delay(Behaviour* owner, float seconds, std::function<void()> action, bool scaled);
    // A repeating timer whose first run is still to come: call RunFirst to make it, at once. Split in two so
    // that a caller can keep the handle before the first run, which may want to cancel it.
    TimerHandle AddRepeating(Behaviour* owner, float interval, std::function<void()> action, bool scaled);
    void RunFirst(const TimerHandle& timer);

    void Tick(const TimeState& now);
    // Drops every timer and refuses new ones (engine shutdown).
    void Close();
    // Timers still to run (tests and diagnostics).
    size_t ActiveCount() const;

private:
    std::shared_ptr<detail::TimerEntry> Add(Behaviour* owner, double seconds, std::function<void()> action,
                                            bool repeating, bool scaled);
    double Now(const detail::TimerEntry& entry) const {
        return entry.scaled ? _time.time : _time.unscaledTime;
    }
    void Run(detail::TimerEntry& entry);

    const TimeState& _time;
    std::vector<std::shared_ptr<detail::TimerEntry>> _entries;
    bool _closed = false;
};

}  // namespace engine
