#pragma once
// The primary pointer as seen in one frame: its state and what changed since the frame before.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

struct PointerFrame {
    uint64_t frame = 0;  // the engine frame this was sampled in (0: never sampled)
    double time = 0;     // unscaled seconds since start, at that frame
    bool pressed = false;
    Vector2 position;  // reference-canvas units
    Vector2 delta;     // position minus the previous frame's
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    bool moved = false;  // the position changed since the previous frame
};

}  // namespace engine
