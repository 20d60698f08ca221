/*
 * Turns the polled state of a pointer source into one PointerFrame per engine frame and hands it
 * to the listeners. Tick and outside callers both go through Sample, and the frame number stored
 * in _frame makes the later calls of that frame do nothing.
 */
#include "engine/input/PointerInput.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

PointerInput::PointerInput(Engine& engine) : _engine(engine) {}

PointerInput::~PointerInput() = default;

void PointerInput::Tick(FramePhase phase, const TimeState& /*time*/) {
    if (phase == FramePhase::Input) Sample();
}

void PointerInput::Shutdown() {
    _listeners.clear();
    _source = nullptr;
}

void PointerInput::Sample() {
    const TimeState& time = _engine.time();
    // Frame 0 is also the value of a frame never sampled, so it cannot count as done.
    if (_frame.frame == time.frameCount && time.frameCount != 0) return;

    // Without a source the pointer is up and stays where it was, which gives a zero delta.
    PointerSample sample{false, _frame.position};
    if (_source) sample = _source->Poll();

    PointerFrame next;
    next.frame = time.frameCount;
    next.time = time.unscaledTime;
    next.pressed = sample.pressed;
    next.position = sample.position;
    next.delta = sample.position - _frame.position;
    next.moved = !(sample.position == _frame.position);
    next.pressedThisFrame = sample.pressed && !_frame.pressed;
    next.releasedThisFrame = !sample.pressed && _frame.pressed;
    // Stored before the listeners run, so one that calls Sample or Frame gets this frame.
    _frame = next;

    // A snapshot: a listener may add another (or drop itself) while it runs.
    std::erase_if(_listeners, [](const auto& l) { return l.expired(); });
    const auto listeners = _listeners;
    for (const auto& weak : listeners) {
        if (auto l = weak.lock()) l->OnPointerFrame(_frame);
    }
}

void PointerInput::AddListener(const std::shared_ptr<IPointerFrameListener>& listener) {
    if (!listener) return;
    for (const auto& l : _listeners) {
        // An expired entry locks to null and never matches.
        if (l.lock() == listener) return;
    }
    _listeners.push_back(listener);
}

}  // namespace engine
