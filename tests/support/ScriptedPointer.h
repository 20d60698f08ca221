#pragma once
// A pointer driven by a script, for tests. Steps (press, move, release) are keyed either by frame (the n-th
// Poll is frame n, from 0) or by time (the unscaled seconds of a TimeState). Each Poll applies every step
// whose key has come, in order, except that a poll never shows two changes of the pressed state: a press
// and release that fall into one frame are spread over two, so no tap is lost.
//
// The builder functions append at a cursor that starts at key 0 (and never lies before the next poll) and
// advance it by one step (one frame, or StepSeconds() in time mode):
//   pointer.Press({100, 200}).MoveTo({300, 200}, 5).Release();   // drag over 5 frames, release
//   pointer.Wait(3).Tap({540, 960});
#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/IPointerSource.h"
#include "engine/time/Time.h"

namespace engine {

class ScriptedPointer final : public IPointerSource {
public:
    // Frame-keyed.
    ScriptedPointer() = default;
    // Time-keyed, reading `time` (usually engine.time()); `stepSeconds` is the cursor's unit.
    explicit ScriptedPointer(const TimeState& time, double stepSeconds = 1.0 / 60.0)
        : _time(&time), _unit(stepSeconds) {}

    // Absolute placement of the cursor (a frame number, or seconds).
    ScriptedPointer& At(double key);
    // Moves the cursor on by `units` steps (frames, or steps of StepSeconds()).
    ScriptedPointer& Wait(double units);
    ScriptedPointer& Press(Vector2 position);
    // Moves in `steps` equal steps from the position scripted last, one per step.
    ScriptedPointer& MoveTo(Vector2 position, int steps = 1);
    ScriptedPointer& Release();
    ScriptedPointer& ReleaseAt(Vector2 position);
    ScriptedPointer& Tap(Vector2 position);
    ScriptedPointer& Drag(Vector2 from, Vector2 to, int steps);

    PointerSample Poll() override;

    // Every step applied.
    bool Finished() const { return _next >= _steps.size(); }
    int Polls() const { return _polls; }
    const PointerSample& Current() const { return _state; }
    double StepSeconds() const { return _unit; }
    // The key just after the last step scripted.
    double EndKey() const { return _cursor; }
    // Frame mode: how many more polls apply every step scripted so far.
    int PollsLeft() const { return std::max(0, static_cast<int>(_cursor) - _polls); }

private:
    enum class Op { Press, Move, Release };
    struct Step {
        double key;
        Op op;
        Vector2 position;
    };
    void Add(Op op, Vector2 position);
    double Now() const;
    double NextPollKey() const;

    const TimeState* _time = nullptr;
    double _unit = 1;
    double _cursor = 0;
    Vector2 _scriptedPosition;
    std::vector<Step> _steps;
    size_t _next = 0;
    int _polls = 0;
    PointerSample _state;
};

}  // namespace engine
