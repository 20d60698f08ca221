#pragma once
// The mouse (left button) and the first finger on a touch screen as the engine's primary pointer, in
// reference-canvas units: window coordinates go through the letterbox and are flipped to y up. Mouse events
// that SDL synthesises from touches are ignored, so a touch counts once.
#include <cstdint>
#include <optional>

#include <SDL.h>

#include "engine/input/IPointerSource.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/PointerSampleQueue.h"

namespace engine {

class SdlPointerSource final : public IPointerSource {
public:
    // `windowToPixels`: output pixels per window coordinate (above 1 on high-density displays).
    void SetMapping(const Letterbox& letterbox, Vector2 windowToPixels) {
        _letterbox = letterbox;
        _windowToPixels = windowToPixels;
    }
    // True when the event was a pointer event.
    bool HandleEvent(const SDL_Event& event);
    // Ends a press in progress (the window lost focus).
    void Cancel() {
        _queue.Cancel();
        _finger.reset();
    }

    PointerSample Poll() override { return _queue.Poll(); }
    Vector2 ToReference(Vector2 window) const;

private:
    PointerSampleQueue _queue;
    Letterbox _letterbox;
    Vector2 _windowToPixels{1, 1};
    std::optional<SDL_FingerID> _finger;
};

}  // namespace engine
