#pragma once
// Where the primary pointer comes from: the SDL mouse/touch in the app, a script in tests. Positions are in
// reference-canvas units (origin bottom-left, y up).
#include "engine/core/Math.h"

namespace engine {

struct PointerSample {
    bool pressed = false;
    Vector2 position;
};

class IPointerSource {
public:
    virtual ~IPointerSource() = default;
    // Called once per frame in the input phase.
    virtual PointerSample Poll() = 0;
};

}  // namespace engine
