#pragma once
// What a routine can wait for. Each is a plain value awaited inside a Routine (`co_await WaitForSeconds(2)`);
// the routine's promise turns it into the suspension, so these carry no behaviour of their own.
//
// Every wait counts from the frame it starts in and is first checked in the routine phase of a later frame,
// so even a wait of zero seconds, or a NextFrame awaited in the routine phase itself, resumes in the next
// frame. WaitUntil and WaitWhile are the exception at the start only: a condition that already holds does not
// suspend at all.
#include <functional>
#include <utility>

namespace engine {

// Scaled game time: frozen while the time scale is 0.
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
};

// Unscaled frame time: runs at any time scale.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
};

// Resumes in the routine phase of the next frame.
struct NextFrame {};

// Resumes in the first frame whose routine phase finds the predicate true (checked once when awaited, then
// once a frame).
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};

// Resumes once the predicate turns false; the mirror of WaitUntil.
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};

}  // namespace engine
