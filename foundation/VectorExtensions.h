/*
 * Plain arithmetic helpers that keep no state.
 */
#pragma once
#include <cmath>

#include "engine/core/Math.h"

class VectorExtensions {
public:
    // The same map as MathExtensions::Remap with the value first.
    static constexpr float Remap(float x, float a, float b, float c, float d) {
        // Remap(5, 0, 10, 100, 200) gives 150. Values outside a to b are not clamped, and a must
        // differ from b.
        return (x - a) * (d - c) / (b - a) + c;
    }
    static engine::Vector2 RotateVector(engine::Vector2 v, float degrees) {
        // Degrees to radians; (1, 0) turned by 90 becomes about (0, 1).
        const float r = degrees * 0.017453292f;
        return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
    }
};
