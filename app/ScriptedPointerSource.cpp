#include "app/ScriptedPointerSource.h"

namespace ornath::app {

engine::PointerSample ScriptedPointerSource::Poll() {
    // A little slack: the clock adds up float frame times, so 30 frames of 1/60 s may read 0.49999.
    const double now = _clock() + 1e-6;
    while (_next < _steps.size() && _steps[_next].time <= now) {
        const PointerScriptStep& s = _steps[_next++];
        const engine::Vector2 at = s.hasPosition ? s.position : _queue.Position();
        switch (s.action) {
            case PointerScriptStep::Action::Press:
                _queue.Press(at);
                break;
            case PointerScriptStep::Action::Move:
                _queue.Move(at);
                break;
            case PointerScriptStep::Action::Release:
                _queue.Release(at);
                break;
        }
    }
    return _queue.Poll();
}

}  // namespace ornath::app
