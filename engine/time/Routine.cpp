#include "engine/time/Routine.h"

#include <utility>

#include "engine/time/RoutineRecord.h"

namespace engine {

Routine::Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        Reset();
        _frame = std::exchange(other._frame, {});
    }
    return *this;
}

Routine::~Routine() {
    Reset();
}

void Routine::Reset() {
    // Cleared before destroy: the frame's destructors may run code that looks at this Routine again.
    if (Frame frame = std::exchange(_frame, {})) frame.destroy();
}

// --- waits ---

Routine::WaitAwaiter::WaitAwaiter(detail::RoutineRecord* record, detail::RoutineWait kind, double seconds,
                                  std::function<bool()> resumeWhen)
    : _record(record), _kind(kind), _seconds(seconds), _resumeWhen(std::move(resumeWhen)) {}

bool Routine::WaitAwaiter::await_ready() {
    // A condition already met does not cost a frame; time and frame waits always suspend.
    return _kind == detail::RoutineWait::Condition && _resumeWhen();
}

void Routine::WaitAwaiter::await_suspend(std::coroutine_handle<> at) {
    _record->Suspend(at, _kind, _seconds, std::move(_resumeWhen));
}

void Routine::WaitAwaiter::await_resume() {
    if (_record && _record->waitError) std::rethrow_exception(std::exchange(_record->waitError, nullptr));
}

namespace {
// A missing predicate counts as a condition that holds, so the wait ends instead of throwing.
std::function<bool()> Holds(std::function<bool()> predicate) {
    if (!predicate) return [] { return true; };
    return predicate;
}
std::function<bool()> Fails(std::function<bool()> predicate) {
    if (!predicate) return [] { return true; };
    return [p = std::move(predicate)] { return !p(); };
}
}  // namespace

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds wait) {
    return WaitAwaiter(_record, detail::RoutineWait::ScaledTime, wait.seconds, {});
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime wait) {
    return WaitAwaiter(_record, detail::RoutineWait::RealTime, wait.seconds, {});
}
Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
    return WaitAwaiter(_record, detail::RoutineWait::NextFrame, 0, {});
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitUntil wait) {
    return WaitAwaiter(_record, detail::RoutineWait::Condition, 0, Holds(std::move(wait.predicate)));
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitWhile wait) {
    return WaitAwaiter(_record, detail::RoutineWait::Condition, 0, Fails(std::move(wait.predicate)));
}

// --- awaiting another routine ---

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Frame parent) {
    promise_type& child = _child._frame.promise();
    child._caller = parent;
    child._record = parent.promise()._record;
    return _child._frame;  // run the child now, on this same resume
}

void Routine::ChildAwaiter::await_resume() {
    if (_child.IsValid()) {
        if (std::exception_ptr failure = std::exchange(_child._frame.promise()._exception, nullptr)) {
            std::rethrow_exception(failure);
        }
    }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Frame self) noexcept {
    // An awaited routine hands control straight back to its caller; a top-level one returns to the scheduler,
    // which destroys the frame.
    if (std::coroutine_handle<> caller = self.promise()._caller) return caller;
    return std::noop_coroutine();
}

// --- handle ---

bool RoutineHandle::IsRunning() const {
    const std::shared_ptr<detail::RoutineRecord> record = _record.lock();
    return record && !record->finished && !record->stopRequested && !record->OwnerIsGone();
}

}  // namespace engine
