#include "support/ScriptedPointer.h"

#include <algorithm>

namespace engine {

ScriptedPointer& ScriptedPointer::At(double key) {
    _cursor = key;
    return *this;
}

ScriptedPointer& ScriptedPointer::Wait(double units) {
    _cursor += units * _unit;
    return *this;
}

void ScriptedPointer::Add(Op op, Vector2 position) {
    // Steps written after some frames have run start no earlier than the next poll, so a script can be
    // continued between runs of the engine.
    _cursor = std::max(_cursor, NextPollKey());
    Step step{_cursor, op, position};
    // Keep the list ordered by key (At may go back), steps of one key in the order they were written.
    auto it = std::upper_bound(_steps.begin() + static_cast<std::ptrdiff_t>(_next), _steps.end(), step,
                               [](const Step& a, const Step& b) { return a.key < b.key; });
    _steps.insert(it, step);
    _scriptedPosition = position;
    _cursor += _unit;
}

ScriptedPointer& ScriptedPointer::Press(Vector2 position) {
    Add(Op::Press, position);
    return *this;
}

ScriptedPointer& ScriptedPointer::MoveTo(Vector2 position, int steps) {
    steps = std::max(1, steps);
    const Vector2 from = _scriptedPosition;
    for (int i = 1; i <= steps; ++i)
        Add(Op::Move, Vector2::Lerp(from, position, static_cast<float>(i) / steps));
    return *this;
}

ScriptedPointer& ScriptedPointer::Release() {
    Add(Op::Release, _scriptedPosition);
    return *this;
}

ScriptedPointer& ScriptedPointer::ReleaseAt(Vector2 position) {
    Add(Op::Release, position);
    return *this;
}

ScriptedPointer& ScriptedPointer::Tap(Vector2 position) {
    return Press(position).Release();
}

ScriptedPointer& ScriptedPointer::Drag(Vector2 from, Vector2 to, int steps) {
    return Press(from).MoveTo(to, steps).Release();
}

double ScriptedPointer::NextPollKey() const {
    return _time ? _time->unscaledTime + _unit : static_cast<double>(_polls);
}

double ScriptedPointer::Now() const {
    // Time keys are compared with a little slack: frame times are sums of 1/60 and never land exactly.
    return _time ? _time->unscaledTime + 1e-6 : static_cast<double>(_polls);
}

PointerSample ScriptedPointer::Poll() {
    const double now = Now();
    const bool wasPressed = _state.pressed;
    while (_next < _steps.size() && _steps[_next].key <= now) {
        const Step& s = _steps[_next];
        const bool pressedAfter = s.op == Op::Press ? true : s.op == Op::Release ? false : _state.pressed;
        // A second flip in one poll waits for the next one.
        if (pressedAfter != _state.pressed && _state.pressed != wasPressed) break;
        _state.pressed = pressedAfter;
        _state.position = s.position;
        ++_next;
    }
    ++_polls;
    return _state;
}

}  // namespace engine
