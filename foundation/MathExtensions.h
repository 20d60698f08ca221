#pragma once

class MathExtensions {
public:
    // Maps x from the range a..b onto c..d.
    static constexpr float Remap(float a, float b, float c, float d, float x) {
        return (d - c) * (x - a) / (b - a) + c;
    }
};
