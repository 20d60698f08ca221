/*
 * Keeps the pointer's latest state beside a queue of press and release samples, which Poll drains
 * one sample per call before it falls back to that state.
 */
#include "engine/sdl/PointerSampleQueue.h"

namespace engine {

void PointerSampleQueue::Press(Vector2 position) {
    _latest = {true, position};
    _transitions.push_back(_latest);
}

void PointerSampleQueue::Move(Vector2 position) {
    _latest.position = position;
}

void PointerSampleQueue::Release(Vector2 position) {
    // With no press in progress nothing is queued, so Cancel changes nothing then.
    if (!_latest.pressed) {
        _latest.position = position;
        return;
    }
    _latest = {false, position};
    _transitions.push_back(_latest);
}

void PointerSampleQueue::Cancel() {
    Release(_latest.position);
}

PointerSample PointerSampleQueue::Poll() {
    if (_transitions.empty()) return _latest;
    const PointerSample next = _transitions.front();
    _transitions.pop_front();
    return next;
}

}  // namespace engine
