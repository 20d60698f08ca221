#pragma once
// The arithmetic a tween needs from the values it animates: interpolation (also past t = 1, which incremental
// loops use: loop k runs from a + (b - a) * k) and addition (relative end values). Implemented for float,
// Vector2, Vector3, Color and Rect.
#include "engine/core/Math.h"

namespace engine::tween_value {

inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return Vector2::Lerp(a, b, t);
}
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return Vector3::Lerp(a, b, t);
}
inline Color Lerp(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}
inline Rect Lerp(Rect a, Rect b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.width, b.width, t), Lerp(a.height, b.height, t)};
}

inline float Add(float a, float b) {
    return a + b;
}
inline Vector2 Add(Vector2 a, Vector2 b) {
    return a + b;
}
inline Vector3 Add(Vector3 a, Vector3 b) {
    return a + b;
}
inline Color Add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline Rect Add(Rect a, Rect b) {
    return {a.x + b.x, a.y + b.y, a.width + b.width, a.height + b.height};
}

}  // namespace engine::tween_value
