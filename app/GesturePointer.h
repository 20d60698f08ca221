#pragma once
// What the game driver needs of the pointer it plays through: each call takes effect at the engine's next
// poll of the pointer, in the order made. The driver's own DrivenPointer does this; a test may hand in an
// adapter over its scripted pointer instead.
#include "engine/core/Math.h"

namespace ornath::app {

class GesturePointer {
public:
    virtual ~GesturePointer() = default;
    virtual void Press(engine::Vector2 position) = 0;
    virtual void Move(engine::Vector2 position) = 0;
    virtual void Release(engine::Vector2 position) = 0;
};

}  // namespace ornath::app
