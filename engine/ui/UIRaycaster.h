#pragma once
// Hit-tests a point against the UI in reverse draw order: only graphics with raycastTarget count, only
// under canvas groups that block raycasts all the way up, and only inside the graphic's rect as placed on
// screen (rotation and scale included). Transparent graphics still catch hits, which is how invisible
// input blockers work.
#include <vector>

#include "engine/ui/RaycastResult.h"
#include "engine/ui/UICanvasWalker.h"

namespace engine {

class Scene;

class UIRaycaster {
public:
    // Every graphic under the point, front to back.
    static std::vector<RaycastResult> RaycastAll(const Scene& scene, Vector2 point);
    // The same over an order already collected (the event system reuses one per frame).
    static void RaycastAll(const std::vector<UICanvasWalker::Entry>& order, Vector2 point,
                           std::vector<RaycastResult>& out);
    // The front-most object under the point, or null.
    static GameObject* Raycast(const Scene& scene, Vector2 point);
};

}  // namespace engine
