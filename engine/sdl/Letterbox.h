#pragma once
// How the 1080x1920 reference canvas sits in an output of some pixel size: scaled uniformly to fit, centred,
// with bars on the two sides that are too long. Reference space has its origin at the bottom-left with y up;
// output pixels have theirs at the top-left with y down.
#include "engine/core/Math.h"

namespace engine {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

class Letterbox {
public:
    Letterbox() = default;
    // An output of width x height pixels showing a canvas of `reference` units.
    static Letterbox Fit(int width, int height, Vector2 reference);

    float Scale() const { return _scale; }  // output pixels per reference unit
    Vector2 Offset() const { return _offset; }
    Vector2 Reference() const { return _reference; }
    int OutputWidth() const { return _outputW; }
    int OutputHeight() const { return _outputH; }
    // The pixels the canvas covers (the rest are bars).
    PixelRect Viewport() const;

    Vector2 ToPixels(Vector2 reference) const {
        return {_offset.x + reference.x * _scale, _offset.y + (_reference.y - reference.y) * _scale};
    }
    // Points in the bars map outside [0, reference] as they should: a press there hits nothing.
    Vector2 ToReference(Vector2 pixel) const {
        if (_scale <= 0) return {};
        return {(pixel.x - _offset.x) / _scale, _reference.y - (pixel.y - _offset.y) / _scale};
    }

private:
    float _scale = 0;
    Vector2 _offset;
    Vector2 _reference{1080, 1920};
    int _outputW = 0, _outputH = 0;
};

}  // namespace engine
