#pragma once
// The answer of an awaited confirmation popup: resolved exactly once, true for confirm and false for cancel
// or for a popup that closed (or vanished) without an answer. Copies share one answer.
//
//     ConfirmationTask task = popup->AwaitConfirmation(PopupArgs::Make("Quit?", "Yes", "No"));
//     task.Then([](bool confirmed) { ... });        // from anywhere
//     co_await task.Wait();                         // inside a routine, then read task.Result()
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/time/RoutineWaits.h"

class ConfirmationTask {
public:
    // A fresh, unresolved task.
    ConfirmationTask();

    bool IsDone() const { return _state->answer.has_value(); }
    std::optional<bool> Result() const { return _state->answer; }
    // Runs once the answer is known; at once when it already is.
    void Then(std::function<void(bool)> continuation) const;
    // For a routine: resumes in the first frame that finds the task resolved.
    engine::WaitUntil Wait() const;

    // Stores the answer and runs the continuations; later calls change nothing. True when this call
    // resolved the task.
    bool Resolve(bool answer) const;

private:
    struct State {
        std::optional<bool> answer;
        std::vector<std::function<void(bool)>> continuations;
    };
    std::shared_ptr<State> _state;
};
