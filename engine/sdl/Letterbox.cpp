/*
 * Fits the canvas into an output and rounds the area it covers to whole pixels.
 */
#include "engine/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox Letterbox::Fit(int width, int height, Vector2 reference) {
    Letterbox box;
    box._reference = reference;
    box._outputW = std::max(0, width);
    box._outputH = std::max(0, height);
    // Leaves the scale at 0, which ToReference tests before dividing.
    if (reference.x <= 0 || reference.y <= 0 || width <= 0 || height <= 0) return box;
    box._scale = std::min(width / reference.x, height / reference.y);
    box._offset = {(width - reference.x * box._scale) / 2, (height - reference.y * box._scale) / 2};
    return box;
}

PixelRect Letterbox::Viewport() const {
    const int x0 = static_cast<int>(std::lround(_offset.x));
    const int y0 = static_cast<int>(std::lround(_offset.y));
    // Rounds edges, not sizes: 1080x1920 in 1000x1000 spans 218.75 to 781.25, so 219 to 781, 562
    // wide.
    const int x1 = static_cast<int>(std::lround(_offset.x + _reference.x * _scale));
    const int y1 = static_cast<int>(std::lround(_offset.y + _reference.y * _scale));
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
