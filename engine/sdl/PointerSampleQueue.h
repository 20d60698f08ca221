#pragma once
// Pointer changes between two polls, in order. The engine samples the pointer once per frame, so a press and
// its release arriving within one frame (a quick tap, a scripted click) must still show as a pressed frame
// followed by a released one: every press or release is kept as its own sample, while moves only update the
// latest position.
#include <deque>

#include "engine/input/IPointerSource.h"

namespace engine {

class PointerSampleQueue {
public:
    void Press(Vector2 position);
    void Move(Vector2 position);
    void Release(Vector2 position);
    // The release of a press in progress, where the pointer last was (focus lost, touch cancelled).
    void Cancel();

    // The next sample: the oldest press or release not yet polled, else the latest state.
    PointerSample Poll();
    bool IsPressed() const { return _latest.pressed; }
    Vector2 Position() const { return _latest.position; }

private:
    std::deque<PointerSample> _transitions;
    PointerSample _latest;
};

}  // namespace engine
