#pragma once
// Root of a UI tree. Canvases draw in sort order (lower first); within a canvas, in hierarchy order. A root
// canvas's RectTransform is the 1080x1920 reference canvas, pivot at its centre, placed at (540, 960), so UI
// world space is reference-canvas units with the origin at the bottom-left and y up.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas : public Behaviour {
public:
    static constexpr Vector2 kReferenceSize{1080, 1920};

    int sortingOrder = 0;
    // A nested canvas with overrideSorting draws in its own sort order instead of its parent's.
    bool overrideSorting = false;

    // Sizes and places this object's RectTransform as a root canvas.
    void FitReference();
    void Awake() override;
};

}  // namespace engine
