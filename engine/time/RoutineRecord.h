#pragma once
// Engine internals: the scheduler's book-keeping for one started routine. Game code never sees this; it holds
// a RoutineHandle, which refers to a record without keeping it alive.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

namespace engine::detail {

enum class RoutineWait { None, NextFrame, ScaledTime, RealTime, Condition };

struct RoutineRecord {
    // Frame time is stored as float deltas summed into doubles; a wait that is this close to its end counts
    // as over, so a 1 s wait at 100 steps of 0.01 s ends on the 100th frame and not the 101st.
    static constexpr double kTimeTolerance = 1e-4;

    // Notes where the routine stopped and what it waits for; the scheduler resumes `at` when it is over.
    void Suspend(std::coroutine_handle<> at, RoutineWait kind, double seconds,
                 std::function<bool()> resumeWhen);
    // Whether the wait is over in the routine phase of `now` (user predicates run here).
    bool WaitIsOver(const TimeState& now);
    bool OwnerIsGone() const { return hasOwner && owner.IsNull(); }

    const RoutineScheduler* scheduler = nullptr;  // identity only: handles from another engine are ignored
    const TimeState* time = nullptr;
    Handle<Behaviour> owner;
    const Behaviour* ownerKey = nullptr;  // identity for StopAllCoroutines; never dereferenced
    bool hasOwner = false;
    Routine routine;

    std::coroutine_handle<> resumeAt;
    RoutineWait wait = RoutineWait::None;
    uint64_t waitFrame = 0;
    double waitEnd = 0;
    std::function<bool()> resumeWhen;
    std::exception_ptr waitError;  // a predicate that threw; rethrown inside the routine at its co_await

    bool busy = false;           // running, or its predicate is: stopping waits until it yields
    bool stopRequested = false;  // stopped while busy
    bool finished = false;       // frame destroyed
};

}  // namespace engine::detail
