/*
 * Starts one coroutine per call.
 */
#include "foundation/WaitToDoSomething.h"

#include <utility>

namespace Orvo::UI {

void WaitToDoSomething::WaitForTimeToDo(float time, std::function<void()> del) {
    StartCoroutine(WaitRoutine(time, std::move(del)));
}

// The action is taken by value, so the routine owns it through the wait.
engine::Routine WaitToDoSomething::WaitRoutine(float time, std::function<void()> del) {
    co_await engine::WaitForSeconds(time);
    if (del) del();
}

}  // namespace Orvo::UI
