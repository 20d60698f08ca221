/*
 * Keeps a shared record for each started routine and drives the coroutine by resuming the handle
 * stored in it. Both ways of starting pass through Launch into a first Resume; after that, Tick
 * asks the record whether its wait is over and resumes it again. Every ending arrives at Finish,
 * which destroys the frame but leaves the record listed until Tick's closing sweep or Shutdown.
 * The Behaviour members at the end look up the scheduler of their scene's engine and forward to
 * it.
 */
#include "engine/time/RoutineScheduler.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/time/RoutineRecord.h"
#include "engine/util/Log.h"

namespace engine {

RoutineScheduler::RoutineScheduler(Engine& engine) : _engine(engine), _timers(engine.time()) {}

RoutineScheduler::~RoutineScheduler() {
    Shutdown();
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine&& routine) {
    Routine taken = std::move(routine);  // dropped (destroyed) here if it cannot start
    if (!taken.IsValid()) return {};
    if (_shutDown) {
        Log::Warning("routine of '{}' not started: the engine is shutting down", owner.gameObject().Name());
        return {};
    }
    if (owner.IsDestroyed() || !owner.gameObject().activeInHierarchy()) {
        Log::Warning("routine of '{}' not started: the object is inactive or destroyed",
                     owner.gameObject().Name());
        return {};
    }
    auto record = std::make_shared<detail::RoutineRecord>();
    record->owner = &owner;
    record->ownerKey = &owner;
    // OwnerIsGone looks at the owner handle only when this is set; a detached record leaves it
    // false and so is never dropped for lack of an owner.
    record->hasOwner = true;
    return Launch(std::move(record), std::move(taken));
}

RoutineHandle RoutineScheduler::StartDetached(Routine&& routine) {
    Routine taken = std::move(routine);
    if (!taken.IsValid()) return {};
    if (_shutDown) {
        Log::Warning("detached routine not started: the engine is shutting down");
        return {};
    }
    return Launch(std::make_shared<detail::RoutineRecord>(), std::move(taken));
}

RoutineHandle RoutineScheduler::Launch(RecordPtr record, Routine routine) {
    record->scheduler = this;
    record->time = &_engine.time();
    record->routine = std::move(routine);
    // Must be set before the first resume: each co_await passes this pointer to its awaiter, which
    // writes the wait into the record. Awaited child routines copy it from their caller.
    record->routine._frame.promise()._record = record.get();
    // The body has not begun yet, so the first resume enters the outermost frame. Later Suspend
    // stores the innermost one: if A awaits B and B waits a second, this points into B.
    record->resumeAt = record->routine._frame;
    // Listed before it runs, so a StopAll called from the routine's own body already finds it.
    _records.push_back(record);
    Resume(record);  // up to its first suspension, as StartCoroutine promises
    return RoutineHandle(record);
}

void RoutineScheduler::Resume(const RecordPtr& record) {
    // `record` is always a local copy of the pointer, so the routine may start or stop others (growing or
    // shrinking _records) while it runs.
    detail::RoutineRecord& r = *record;
    const std::coroutine_handle<> at = std::exchange(r.resumeAt, {});
    // Suspend sets a new kind when the routine reaches its next wait. If this is still None
    // afterwards, nothing would ever wake the routine, so it is finished below.
    r.wait = detail::RoutineWait::None;
    r.resumeWhen = nullptr;
    r.busy = true;
    try {
        at.resume();
    } catch (...) {
        // Exceptions are caught by the promise; this only catches a failure of the machinery itself.
        ReportFailure(r, std::current_exception());
        r.stopRequested = true;
    }
    r.busy = false;
    // The record holds the outermost frame, so this is true only when the whole chain of awaited
    // routines has ended. It is tested before stopRequested so that an exception is still logged
    // when a stop was asked for during the same run.
    if (r.routine.IsDone()) {
        if (std::exception_ptr failure = std::exchange(r.routine._frame.promise()._exception, nullptr)) {
            ReportFailure(r, failure);
        }
        Finish(r);
    } else if (r.stopRequested || r.OwnerIsGone() || r.wait == detail::RoutineWait::None) {
        Finish(r);
    }
}

// Busy also covers a wait predicate being evaluated, so a predicate that stops its own routine
// only sets the flag, and Tick finishes the routine once the predicate returns.
void RoutineScheduler::Halt(detail::RoutineRecord& record) {
    if (record.finished) return;
    if (record.busy) {
        record.stopRequested = true;  // destroying a running frame would pull the stack from under it
    } else {
        Finish(record);
    }
}

void RoutineScheduler::Finish(detail::RoutineRecord& record) {
    if (record.finished) return;
    record.finished = true;
    record.wait = detail::RoutineWait::None;
    // This may point into a child's frame, which lives inside its caller's and is destroyed along
    // with it.
    record.resumeAt = {};
    record.resumeWhen = nullptr;
    // Marked finished first: destructors of the frame's locals may call back into the scheduler.
    Routine dying = std::move(record.routine);
}

void RoutineScheduler::ReportFailure(const detail::RoutineRecord& record,
                                     const std::exception_ptr& failure) const {
    std::string what = "a non-standard exception";
    try {
        // Rethrowing is the way to reach the message inside an exception_ptr; anything not derived
        // from std::exception keeps the default text.
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    std::string who = "an engine service";
    if (record.hasOwner) {
        const Behaviour* owner = record.owner.Get();
        who = owner ? "'" + owner->gameObject().Name() + "'" : "a destroyed object";
    }
    Log::Error("routine of {} ended by an exception: {}", who, what);
}

void RoutineScheduler::Stop(const RoutineHandle& routine) {
    const RecordPtr record = routine._record.lock();
    if (record && record->scheduler == this) Halt(*record);
}

void RoutineScheduler::StopOwned(const Behaviour& owner, const RoutineHandle& routine) {
    const RecordPtr record = routine._record.lock();
    // Finished is checked ahead of ownership, so a stale handle to an ended routine is ignored
    // without the warning below.
    if (!record || record->scheduler != this || record->finished) return;
    if (record->ownerKey != &owner) {
        Log::Warning("StopCoroutine on '{}' ignored: the routine was started by another behaviour",
                     owner.gameObject().Name());
        return;
    }
    Halt(*record);
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    // Index loop with a copied pointer: destroying a frame runs destructors, which may start or stop
    // routines.
    for (size_t i = 0; i < _records.size(); ++i) {
        const RecordPtr record = _records[i];
        if (record->ownerKey == &owner) Halt(*record);
    }
}

size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(std::count_if(_records.begin(), _records.end(), [](const RecordPtr& r) {
        return !r->finished && !r->stopRequested && !r->OwnerIsGone();
    }));
}

void RoutineScheduler::Tick(FramePhase phase, const TimeState& time) {
    if (phase != FramePhase::Routines || _shutDown) return;
    // Only the routines that existed when the phase began; those started meanwhile wait for a later frame.
    const size_t count = _records.size();
    for (size_t i = 0; i < count; ++i) {
        const RecordPtr record = _records[i];
        detail::RoutineRecord& r = *record;
        if (r.finished) continue;
        const auto dropped = [&r] { return r.stopRequested || r.OwnerIsGone(); };
        // The second check is needed because WaitIsOver runs user code: a predicate may return
        // true and also have stopped this routine or destroyed its owner, and then it must not
        // resume.
        if (!dropped() && r.WaitIsOver(time) && !dropped()) {
            Resume(record);
        } else if (dropped()) {
            Finish(r);  // an owner destroyed without StopAllCoroutines (or by its own predicate)
        }
    }
    _timers.Tick(time);
    // Finish leaves ended records in the list, so stopping a routine in mid-loop does not shift
    // the entries still to be visited. They are removed here in one pass that keeps start order.
    std::erase_if(_records, [](const RecordPtr& r) { return r->finished; });
}

void RoutineScheduler::Shutdown() {
    if (_shutDown) return;
    // Set before halting, so a routine that a dying frame's destructor tries to start is refused
    // instead of joining the list being emptied.
    _shutDown = true;
    for (size_t i = 0; i < _records.size(); ++i) {
        const RecordPtr record = _records[i];
        Halt(*record);
    }
    _records.clear();
    _timers.Close();
}

// --- Behaviour's routine members ---

namespace {
RoutineScheduler* SchedulerOf(const Behaviour& behaviour, bool create) {
    Engine* engine = behaviour.scene().engine();
    if (!engine) return nullptr;
    // Only starting may create the scheduler; for a stop, no scheduler means there is nothing to
    // stop.
    return create ? &engine->System<RoutineScheduler>() : engine->FindSystem<RoutineScheduler>();
}
}  // namespace

RoutineHandle Behaviour::StartCoroutine(Routine&& routine) {
    RoutineScheduler* scheduler = SchedulerOf(*this, true);
    if (!scheduler) {
        // Takes ownership so that the frame is destroyed on return instead of lingering in the
        // caller's object.
        Routine dropped = std::move(routine);
        Log::Warning("routine of '{}' not started: its scene has no engine", gameObject().Name());
        return {};
    }
    return scheduler->Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(const RoutineHandle& routine) {
    if (RoutineScheduler* scheduler = SchedulerOf(*this, false)) scheduler->StopOwned(*this, routine);
}

void Behaviour::StopAllCoroutines() {
    if (RoutineScheduler* scheduler = SchedulerOf(*this, false)) scheduler->StopAll(*this);
}

}  // namespace engine
