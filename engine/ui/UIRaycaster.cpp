/*
 * Tests the walker's order from its end, so hits come out front to back and the single-object
 * query can take the first.
 */
#include "engine/ui/UIRaycaster.h"

#include <cmath>

#include "engine/ui/Graphic.h"

namespace engine {

void UIRaycaster::RaycastAll(const std::vector<UICanvasWalker::Entry>& order, Vector2 point,
                             std::vector<RaycastResult>& out) {
    out.clear();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const UICanvasWalker::Entry& e = *it;
        if (!e.graphic->raycastTarget || !e.blocksRaycasts) continue;
        if (e.rect.width <= 0 || e.rect.height <= 0) continue;
        // This test has to come before Inverse(), because a matrix with a zero determinant has
        // none.
        const float det = e.world.a * e.world.d - e.world.b * e.world.c;
        if (std::fabs(det) < 1e-12f) continue;  // scaled to nothing: no area to hit
        // Moving the point into the graphic's own space keeps the test a plain rect check, even
        // for a rotated graphic.
        const Vector2 local = e.world.Inverse().Apply(point);
        if (!e.rect.Contains(local)) continue;
        RaycastResult r;
        r.gameObject = &e.graphic->gameObject();
        r.graphic = e.graphic;
        r.worldPosition = point;
        r.localPosition = local;
        r.canvasOrder = e.canvasOrder;
        // A graphic that is not interactable is still a hit and still comes before those behind
        // it; the flag leaves the decision to the caller.
        r.interactable = e.interactable;
        out.push_back(std::move(r));
    }
}

std::vector<RaycastResult> UIRaycaster::RaycastAll(const Scene& scene, Vector2 point) {
    std::vector<RaycastResult> out;
    RaycastAll(UICanvasWalker::Collect(scene), point, out);
    return out;
}

GameObject* UIRaycaster::Raycast(const Scene& scene, Vector2 point) {
    const auto hits = RaycastAll(scene, point);
    return hits.empty() ? nullptr : hits.front().gameObject.Get();
}

}  // namespace engine
