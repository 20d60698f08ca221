#pragma once
// A sprite drawn over the object's rect. Sprites are named; the renderer's sprite catalogue knows how to draw
// each name (procedurally where the project has no art).
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    std::string sprite;  // empty: a plain rectangle in `color`
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; radial: 0 bottom, clockwise
    bool fillClockwise = true;
    float fillAmount = 1;
    bool preserveAspect = false;

    // Sets the rect to the sprite's natural size (from the sprite catalogue; 100x100 when unknown).
    void SetNativeSize();
};

}  // namespace engine
