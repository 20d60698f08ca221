#include "sdk/common/SdkScheduler.h"

#include <algorithm>

namespace sdk {

namespace {
// Frame deltas are floats; sixty of them rarely add up to exactly one second.
constexpr double kDueTolerance = 1e-6;
}  // namespace

SdkScheduler::SdkScheduler(engine::Engine& /*engine*/) {}

SdkScheduler::TaskId SdkScheduler::After(double seconds, std::function<void()> action) {
    Task task;
    task.id = ++_lastId;
    task.due = _now + std::max(0.0, seconds);
    task.action = std::move(action);
    _tasks.push_back(std::move(task));
    return _lastId;
}

void SdkScheduler::Cancel(TaskId id) {
    std::erase_if(_tasks, [id](const Task& t) { return t.id == id; });
}

void SdkScheduler::Tick(engine::FramePhase phase, const engine::TimeState& time) {
    if (phase != engine::FramePhase::FrameStart) return;
    _now += time.unscaledDeltaTime;

    std::vector<Task> due;
    for (auto it = _tasks.begin(); it != _tasks.end();) {
        if (it->due <= _now + kDueTolerance) {
            due.push_back(std::move(*it));
            it = _tasks.erase(it);
        } else {
            ++it;
        }
    }
    // Ids grow with insertion, so this keeps the insertion order among equal due times.
    std::stable_sort(due.begin(), due.end(), [](const Task& a, const Task& b) { return a.due < b.due; });
    // Tasks added while these run wait for a later frame.
    for (Task& task : due) {
        if (task.action) task.action();
    }
}

}  // namespace sdk
