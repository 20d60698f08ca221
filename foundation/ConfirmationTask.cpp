/*
 * Keeps the answer and the waiting continuations in one shared state, so resolving any copy
 * resolves them all.
 */
#include "foundation/ConfirmationTask.h"

#include <utility>

ConfirmationTask::ConfirmationTask() : _state(std::make_shared<State>()) {}

void ConfirmationTask::Then(std::function<void(bool)> continuation) const {
    if (!continuation) return;
    if (_state->answer) {
        continuation(*_state->answer);
        return;
    }
    _state->continuations.push_back(std::move(continuation));
}

engine::WaitUntil ConfirmationTask::Wait() const {
    // The predicate holds its own share of the state, so the wait outlives the task object.
    return engine::WaitUntil([state = _state] { return state->answer.has_value(); });
}

bool ConfirmationTask::Resolve(bool answer) const {
    if (_state->answer) return false;
    // Stored before the continuations run, so a nested Resolve returns false.
    _state->answer = answer;
    // Taken out first: a continuation may add another, which then runs at once.
    auto continuations = std::move(_state->continuations);
    _state->continuations.clear();
    for (auto& continuation : continuations) continuation(answer);
    return true;
}
