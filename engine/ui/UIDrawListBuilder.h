#pragma once
// Flattens the scene's UI into the frame's draw list, in the order of UICanvasWalker: every visible Image and
// Text with its world matrix, local rect and final colour (its colour times its tint, the alpha times the
// canvas groups' alpha). Items that would draw nothing (no alpha, no area, an empty label) are left out.
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/UICanvasWalker.h"

namespace engine {

class Scene;

class UIDrawListBuilder {
public:
    // Replaces out.items; out.clearColor is left as it is.
    void Build(const Scene& scene, DrawList& out);
    DrawList Build(const Scene& scene) {
        DrawList list;
        Build(scene, list);
        return list;
    }

private:
    std::vector<UICanvasWalker::Entry> _entries;  // kept between frames to reuse its storage
};

}  // namespace engine
