/*
 * Stateless helpers for squaring and swapping.
 */
#pragma once
#include <utility>

class MathUtil {
public:
    static constexpr int Square(int x) { return x * x; }
    static constexpr float Square(float x) { return x * x; }
    template <class T>
    static void Swap(T& a, T& b) {
        using std::swap;
        /* Unqualified, so a swap in the type's own namespace wins over std::swap. */
        swap(a, b);
    }
};
