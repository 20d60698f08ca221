#include "engine/time/TimerQueue.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/time/RoutineRecord.h"
#include "engine/util/Log.h"

namespace engine {

namespace {
constexpr double kTolerance = detail::RoutineRecord::kTimeTolerance;  // the same rounding as routine waits
}

std::shared_ptr<detail::TimerEntry> TimerQueue::Add(Behaviour* owner, double seconds,
                                                    std::function<void()> action, bool repeating,
                                                    bool scaled) {
    if (_closed) {
        Log::Warning("timer not scheduled: the engine is shutting down");
        return nullptr;
    }
    if (std::isnan(seconds)) seconds = 0;  // a broken duration runs next frame rather than never
    auto entry = std::make_shared<detail::TimerEntry>();
    entry->owner = owner;
    entry->hasOwner = owner != nullptr;
    entry->action = std::move(action);
    entry->repeating = repeating;
    entry->scaled = scaled;
    entry->interval = seconds;
    entry->due = Now(*entry) + seconds;
    entry->frame = _time.frameCount;
    if (entry->hasOwner && entry->owner.IsNull()) entry->cancelled = true;  // a dead owner never gets a timer
    if (!entry->action) entry->cancelled = true;
    _entries.push_back(entry);
    return entry;
}

TimerHandle TimerQueue::Delay(Behaviour* owner, float seconds, std::function<void()> action, bool scaled) {
    return TimerHandle(Add(owner, seconds, std::move(action), false, scaled));
}

TimerHandle TimerQueue::AddRepeating(Behaviour* owner, float interval, std::function<void()> action,
                                     bool scaled) {
    return TimerHandle(Add(owner, interval, std::move(action), true, scaled));
}

void TimerQueue::RunFirst(const TimerHandle& timer) {
    const std::shared_ptr<detail::TimerEntry> entry = timer._entry.lock();
    if (!entry || !entry->IsActive()) return;
    Run(*entry);
    entry->frame = _time.frameCount;
    entry->due = Now(*entry) + std::max(0.0, entry->interval);
}

void TimerQueue::Run(detail::TimerEntry& entry) {
    entry.busy = true;
    try {
        entry.action();
    } catch (const std::exception& e) {
        Log::Error("timer action failed, timer cancelled: {}", e.what());
        entry.cancelled = true;
    } catch (...) {
        Log::Error("timer action failed with a non-standard exception, timer cancelled");
        entry.cancelled = true;
    }
    entry.busy = false;
    if (entry.cancelled) entry.Cancel();
}

void TimerQueue::Tick(const TimeState& now) {
    // Index loop over the timers that existed at the start: actions may add timers (which are not due in
    // this frame anyway) and the vector may grow under us.
    const size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        const std::shared_ptr<detail::TimerEntry> entry = _entries[i];
        if (entry->cancelled) continue;
        if (!entry->IsActive()) {  // owner destroyed
            entry->Cancel();
            continue;
        }
        if (entry->frame >= now.frameCount) continue;
        const double t = Now(*entry);
        if (t + kTolerance < entry->due) continue;
        Run(*entry);
        if (entry->cancelled) continue;
        if (!entry->repeating) {
            entry->Cancel();
        } else if (entry->interval <= 0) {
            entry->due = t;
        } else {
            entry->due += entry->interval;
            if (entry->due <= t + kTolerance) {
                // Periods missed in a long frame are skipped, the beat kept.
                entry->due +=
                    std::floor((t + kTolerance - entry->due) / entry->interval + 1) * entry->interval;
            }
        }
        entry->frame = now.frameCount;
    }
    std::erase_if(_entries, [](const auto& e) { return e->cancelled && !e->busy; });
}

void TimerQueue::Close() {
    _closed = true;
    for (const auto& e : _entries) e->Cancel();
    _entries.clear();
}

size_t TimerQueue::ActiveCount() const {
    return static_cast<size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const auto& e) { return e->IsActive(); }));
}

}  // namespace engine
