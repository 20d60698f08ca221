/*
 * Turns SDL mouse and finger events into presses, moves and releases in reference coordinates.
 * Both devices feed one queue, and a remembered finger id decides which touches count.
 */
#include "engine/sdl/SdlPointerSource.h"

namespace engine {

Vector2 SdlPointerSource::ToReference(Vector2 window) const {
    // Scales to output pixels first, as the letterbox expects: at a ratio of 2, window x 100
    // becomes pixel 200.
    return _letterbox.ToReference({window.x * _windowToPixels.x, window.y * _windowToPixels.y});
}

bool SdlPointerSource::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Ignored buttons and touch-made clicks still return true, because they are pointer
            // events.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                _queue.Press(ToReference({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}));
            } else {
                _queue.Release(ToReference({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}));
            }
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) {
                _queue.Move(ToReference({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
            }
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Touch positions are fractions of the window; the letterbox maps output pixels.
            const Vector2 pixel{e.tfinger.x * _letterbox.OutputWidth(),
                                e.tfinger.y * _letterbox.OutputHeight()};
            const Vector2 ref = _letterbox.ToReference(pixel);
            if (e.type == SDL_FINGERDOWN) {
                if (_finger) return true;  // a second finger does not move the primary pointer
                _finger = e.tfinger.fingerId;
                _queue.Press(ref);
            } else if (_finger && *_finger == e.tfinger.fingerId) {
                if (e.type == SDL_FINGERMOTION) {
                    _queue.Move(ref);
                } else {
                    _queue.Release(ref);
                    // Frees the place for the next finger that goes down. One already resting on
                    // the screen is not promoted, as its motion and lift do not match a stored id.
                    _finger.reset();
                }
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace engine
