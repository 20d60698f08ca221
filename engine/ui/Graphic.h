#pragma once
// Base of everything the UI draws (images, texts). Colour is multiplied by the canvas groups above it.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class Graphic : public Behaviour {
public:
    Color color{1, 1, 1, 1};
    // Whether hit tests stop at this graphic.
    bool raycastTarget = true;
    // Multiplied into `color` when drawn. Selectable colour transitions and toggle marks drive it, so the
    // colour a builder or a colour tween sets is never overwritten by a button's pressed look.
    Color tint{1, 1, 1, 1};
};

}  // namespace engine
