#pragma once
// Delayed answers of the local outside-service stand-ins ("the ad loads a second later"). Time is the
// engine's unscaled frame time, so tests move it with Engine::Advance and a paused game (time scale 0)
// does not hold an outside service back. Due actions run on the main thread in the frame-start phase,
// right after the main-thread queue, in the order of their due time (ties: the order they were added).
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {
class Engine;
}

namespace sdk {

class SdkScheduler final : public engine::IEngineSystem {
public:
    using TaskId = uint64_t;

    explicit SdkScheduler(engine::Engine& engine);

    // Runs `action` once `seconds` of unscaled engine time have passed (at the earliest in the next frame).
    TaskId After(double seconds, std::function<void()> action);
    // Forgets a task that has not run yet; unknown or finished ids are ignored.
    void Cancel(TaskId id);
    size_t PendingCount() const { return _tasks.size(); }
    // Unscaled seconds this scheduler has seen pass.
    double Now() const { return _now; }

    void Tick(engine::FramePhase phase, const engine::TimeState& time) override;
    void Shutdown() override { _tasks.clear(); }

private:
    struct Task {
        TaskId id = 0;
        double due = 0;
        std::function<void()> action;
    };

    std::vector<Task> _tasks;
    double _now = 0;
    TaskId _lastId = 0;
};

}  // namespace sdk
