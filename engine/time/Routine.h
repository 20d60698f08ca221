#pragma once
// Routines: C++20 coroutines run by the engine's frame loop, the way behaviours spread work over frames.
//
//     Routine Fader::FadeOut() {
//         co_await WaitForSeconds(0.5f);   // scaled time
//         co_await FlashTwice();           // another routine, run to its end first
//         gameObject().SetActive(false);
//     }
//     StartCoroutine(FadeOut());
//
// A Routine is move-only and owns its coroutine frame until it is started (Behaviour::StartCoroutine or
// RoutineScheduler::StartDetached); from then on the scheduler owns it and destroys it exactly once: when the
// routine ends, is stopped, fails, or its owner dies. A routine never started is destroyed with its Routine.
// A routine awaited by another becomes part of the awaiting one: it starts at once, runs up to its own
// suspensions, and its caller continues right after it ends (in the same tick when it ends without
// suspending). An exception leaving an awaited routine is rethrown at the `co_await` in the caller.
//
// Only the waits of RoutineWaits.h and other Routines can be awaited (anything else does not compile): every
// suspension then belongs to the scheduler, which is what lets it stop or destroy any routine safely.
//
// A coroutine lambda must not capture anything: its captures die with the lambda object, long before the
// routine resumes. Pass what it needs as parameters instead (parameters are copied into the frame).
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "engine/time/RoutineWaits.h"

namespace engine {

class RoutineScheduler;
namespace detail {
struct RoutineRecord;
enum class RoutineWait;
}  // namespace detail

class Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // False for a default-constructed or moved-from Routine.
    bool IsValid() const { return static_cast<bool>(_frame); }
    // True once the body has run to its end (or left it by an exception).
    bool IsDone() const { return _frame && _frame.done(); }

    class WaitAwaiter;
    class ChildAwaiter;
    struct FinalAwaiter;

private:
    friend class RoutineScheduler;
    explicit Routine(Frame frame) : _frame(frame) {}
    void Reset();

    Frame _frame;
};

// The suspension used for a wait of RoutineWaits.h; the scheduler resumes it when the wait is over.
class Routine::WaitAwaiter {
public:
    WaitAwaiter(detail::RoutineRecord* record, detail::RoutineWait kind, double seconds,
                std::function<bool()> resumeWhen);
    bool await_ready();
    void await_suspend(std::coroutine_handle<> at);
    void await_resume();

private:
    detail::RoutineRecord* _record;
    detail::RoutineWait _kind;
    double _seconds;
    std::function<bool()> _resumeWhen;
};

// The suspension used when a routine awaits another: the awaited one runs at once, its caller after it.
class Routine::ChildAwaiter {
public:
    explicit ChildAwaiter(Routine child) : _child(std::move(child)) {}
    bool await_ready() const { return !_child.IsValid() || _child.IsDone(); }
    std::coroutine_handle<> await_suspend(Frame parent);
    void await_resume();

private:
    Routine _child;  // destroyed with the caller's frame if the caller is destroyed mid-wait
};

struct Routine::FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Frame self) noexcept;
    void await_resume() const noexcept {}
};

struct Routine::promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { _exception = std::current_exception(); }

    WaitAwaiter await_transform(WaitForSeconds wait);
    WaitAwaiter await_transform(WaitForSecondsRealtime wait);
    WaitAwaiter await_transform(NextFrame wait);
    WaitAwaiter await_transform(WaitUntil wait);
    WaitAwaiter await_transform(WaitWhile wait);
    ChildAwaiter await_transform(Routine&& child) { return ChildAwaiter(std::move(child)); }
    // Anything else would suspend behind the scheduler's back; an lvalue Routine needs std::move.
    template <class T>
    void await_transform(T&&) = delete;

    detail::RoutineRecord* _record = nullptr;  // the started routine this frame runs in (set on start)
    std::coroutine_handle<> _caller;           // the routine awaiting this one, if any
    std::exception_ptr _exception;
};

// Names a started routine. Copyable and cheap; it never keeps the routine alive.
struct RoutineHandle {
public:
    RoutineHandle() = default;
    // True from the start until the routine ends, is stopped, fails or loses its owner.
    bool IsRunning() const;

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineRecord> record) : _record(std::move(record)) {}
    std::weak_ptr<detail::RoutineRecord> _record;
};

}  // namespace engine
