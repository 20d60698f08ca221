#pragma once
// Lays the active children of its object out in one centred row, `_spacing` apart from centre to centre,
// every frame before drawing, so icons added or removed at run time (the goal icons) line up by themselves.
// Only x changes; each child keeps its own y.
#include "engine/core/Behaviour.h"
#include "engine/ui/ILayoutController.h"

class UIHorizontalLayout : public engine::Behaviour, public engine::ILayoutController {
public:
    // Editor value.
    float _spacing = 150.f;

    void LayOut() override;
    void LateUpdate() override { LayOut(); }
};
