#pragma once
// Runs the routines and timers of one engine, in the routine phase of each frame (right after the behaviours'
// Update). Created on first use through Engine::System<RoutineScheduler>(); behaviours reach it through
// StartCoroutine / StopCoroutine / StopAllCoroutines.
//
// - Starting a routine runs it at once, up to its first suspension.
// - Each routine phase resumes, in start order, every routine whose wait is over (see RoutineWaits.h for when
//   that is); then the timers run (TimerQueue.h). Routines started during the phase wait for a later frame.
// - A routine belongs to its owner behaviour: deactivating or destroying the owner's object stops it, and a
//   routine whose owner is gone is destroyed without resuming. Stopping destroys the coroutine frame at once
//   (running the destructors of its locals) unless the routine is the one running, in which case it goes on
//   to its next suspension and is destroyed there.
// - An exception leaving a routine is logged and ends that routine only.
// - Detached routines (StartDetached) belong to engine services and end only by finishing, by Stop or at
//   engine shutdown.
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/time/Routine.h"
#include "engine/time/TimerQueue.h"

namespace engine {

class Behaviour;
class Engine;

class RoutineScheduler final : public IEngineSystem {
public:
    explicit RoutineScheduler(Engine& engine);
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler() override;

    // The owner's object must be active in the hierarchy (as the owner's StartCoroutine expects); otherwise
    // the routine is dropped, with a warning, and the handle is not running.
    RoutineHandle Start(Behaviour& owner, Routine&& routine);
    RoutineHandle StartDetached(Routine&& routine);
    // Stops a routine of this scheduler; unknown, finished and foreign handles are ignored.
    void Stop(const RoutineHandle& routine);
    void StopAll(const Behaviour& owner);

    // Routines started and not yet ended (tests and diagnostics).
    size_t RunningCount() const;

    TimerQueue& Timers() { return _timers; }

    void Tick(FramePhase phase, const TimeState& time) override;
    void Shutdown() override;

private:
    friend class Behaviour;
    using RecordPtr = std::shared_ptr<detail::RoutineRecord>;

    RoutineHandle Launch(RecordPtr record, Routine routine);
    void Resume(const RecordPtr& record);
    void Halt(detail::RoutineRecord& record);
    void Finish(detail::RoutineRecord& record);
    void ReportFailure(const detail::RoutineRecord& record, const std::exception_ptr& failure) const;
    // Behaviour::StopCoroutine: only the routines of that behaviour.
    void StopOwned(const Behaviour& owner, const RoutineHandle& routine);

    Engine& _engine;
    std::vector<RecordPtr> _records;
    TimerQueue _timers;
    bool _shutDown = false;
};

}  // namespace engine
