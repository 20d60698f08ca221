#pragma once
// Names a delayed call or a repeating timer. Copyable and non-owning: dropping it changes nothing, Cancel()
// stops the timer wherever the handle is held (RepeatingTimer in Timer.h is the owning, cancel-on-destroy
// form).
#include <memory>

namespace engine {

class TimerQueue;
namespace detail {
struct TimerEntry;
}

class TimerHandle {
public:
    TimerHandle() = default;
    // True until the timer has run its last time, is cancelled, fails, or its owner is destroyed.
    bool IsActive() const;
    // Safe at any time, from the timer's own action too, and on a handle whose timer is long gone.
    void Cancel() const;

private:
    friend class TimerQueue;
    explicit TimerHandle(std::weak_ptr<detail::TimerEntry> entry) : _entry(std::move(entry)) {}
    std::weak_ptr<detail::TimerEntry> _entry;
};

}  // namespace engine
