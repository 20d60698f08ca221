#include "engine/time/RoutineRecord.h"

#include <cmath>

namespace engine::detail {

void RoutineRecord::Suspend(std::coroutine_handle<> at, RoutineWait kind, double seconds,
                            std::function<bool()> predicate) {
    if (std::isnan(seconds)) seconds = 0;  // a broken duration ends next frame rather than never
    resumeAt = at;
    wait = kind;
    waitFrame = time->frameCount;
    waitEnd = kind == RoutineWait::RealTime ? time->unscaledTime + seconds : time->time + seconds;
    resumeWhen = std::move(predicate);
    waitError = nullptr;
}

bool RoutineRecord::WaitIsOver(const TimeState& now) {
    // A wait is never over in the frame it began in: zero-second waits and waits started inside the routine
    // phase resume in the next frame, as the game expects of a "wait".
    if (now.frameCount <= waitFrame) return false;
    switch (wait) {
        case RoutineWait::None:
            return false;
        case RoutineWait::NextFrame:
            return true;
        case RoutineWait::ScaledTime:
            return now.time + kTimeTolerance >= waitEnd;
        case RoutineWait::RealTime:
            return now.unscaledTime + kTimeTolerance >= waitEnd;
        case RoutineWait::Condition: {
            busy = true;
            bool over = false;
            try {
                over = resumeWhen();
            } catch (...) {
                waitError = std::current_exception();
                over = true;
            }
            busy = false;
            return over;
        }
    }
    return false;
}

}  // namespace engine::detail
