#include "engine/time/TimerHandle.h"

#include "engine/time/TimerQueue.h"

namespace engine {

bool TimerHandle::IsActive() const {
    const std::shared_ptr<detail::TimerEntry> entry = _entry.lock();
    return entry && entry->IsActive();
}

void TimerHandle::Cancel() const {
    if (const std::shared_ptr<detail::TimerEntry> entry = _entry.lock()) entry->Cancel();
}

}  // namespace engine
