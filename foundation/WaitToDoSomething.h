#pragma once
// Runs an action after some seconds of scaled game time, for callers that are not behaviours themselves or
// may be gone by then. Every wait is its own routine on the helper's persistent object, so it outlives the
// caller: an action that touches the caller's objects must check them (hold handles). Nothing cancels a
// pending wait. The action never runs in the frame of the call; a wait of 0 or less runs it next frame.
// While the time scale is 0 pending waits do not advance.
#include <functional>

#include "engine/time/Routine.h"
#include "foundation/SingletonMono.h"

namespace Orvo::UI {

class WaitToDoSomething : public SingletonMono<WaitToDoSomething> {
public:
    void WaitForTimeToDo(float time, std::function<void()> del);

private:
    engine::Routine WaitRoutine(float time, std::function<void()> del);
};

}  // namespace Orvo::UI
