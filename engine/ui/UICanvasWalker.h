#pragma once
// The one walk of the scene that fixes UI order, shared by drawing and hit-testing so both always agree.
//
// Order: every canvas that sorts on its own (a root canvas, i.e. one with no canvas above it, or a nested
// canvas with overrideSorting) forms a layer holding the graphics beneath it in hierarchy pre-order, down to
// the next canvas that sorts on its own. Layers are ordered by sortingOrder, ties kept in hierarchy order.
// Inactive objects, disabled canvases and disabled graphics hide their content; graphics outside any canvas
// and graphics on objects without a RectTransform are not UI and are left out.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Scene;
class Graphic;

class UICanvasWalker {
public:
    struct Entry {
        Graphic* graphic = nullptr;  // valid until the next destroy flush
        Matrix2D world;              // local rect space -> reference-canvas space
        Rect rect;                   // the graphic's rect in its local space
        float groupAlpha = 1;        // product of the canvas group alphas above (and on) the graphic
        bool interactable = true;    // the canvas groups above allow interaction
        bool blocksRaycasts = true;  // the canvas groups above let hit tests stop here
        int canvasOrder = 0;         // sortingOrder of the layer
    };

    // Front-most last. `out` is cleared first (pass the same vector every frame to reuse its storage).
    static void Collect(const Scene& scene, std::vector<Entry>& out);
    static std::vector<Entry> Collect(const Scene& scene) {
        std::vector<Entry> out;
        Collect(scene, out);
        return out;
    }
};

}  // namespace engine
