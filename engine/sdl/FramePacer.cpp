/*
 * Sleeps out the rest of each frame against a deadline carried between calls.
 */
#include "engine/sdl/FramePacer.h"

#include <SDL.h>

namespace engine {

void FramePacer::Wait(double interval) {
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    const double now = static_cast<double>(SDL_GetPerformanceCounter()) / freq;
    if (_deadline == 0 || now - _deadline > 0.25) _deadline = now;
    _deadline += interval;
    const double wait = _deadline - now;
    // Drops fractions of a millisecond: 16.7 ms sleeps 16.
    if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
}

}  // namespace engine
