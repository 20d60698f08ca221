#pragma once
// Lays the active children of its object out side by side from the left edge of its rectangle, one cell
// of `_cellWidth` each (child i centred (i + 0.5) cells from the edge), every frame before drawing. The
// level list keeps its pages and dots in rows like this, so a row moves page by page through its x alone.
// Only x changes; each child keeps its own y.
#include "engine/core/Behaviour.h"
#include "engine/ui/ILayoutController.h"

class UIRowLayout : public engine::Behaviour, public engine::ILayoutController {
public:
    // Editor value.
    float _cellWidth = 100.f;

    void LayOut() override;
    void LateUpdate() override { LayOut(); }
};
