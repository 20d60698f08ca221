/*
 * Walks the scene depth first, passing matrix and group state down by value, and files each
 * enabled graphic under the layer of its canvas. Layers sit in one list shared by the whole walk
 * and are named by index, with -1 while no canvas has been met. After the last root they are
 * sorted and joined into a single back-to-front list.
 */
#include "engine/ui/UICanvasWalker.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroupChain.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

struct Layer {
    int sortingOrder = 0;
    std::vector<UICanvasWalker::Entry> entries;
};

class Walker {
public:
    void Visit(const GameObject& go, const Matrix2D& parentWorld, CanvasGroupChain::State groups, int layer) {
        if (!go.activeInHierarchy()) return;
        const Matrix2D world = parentWorld * go.transform().LocalMatrix();
        if (const Canvas* canvas = go.GetComponent<Canvas>()) {
            if (!canvas->enabled()) return;
            // A nested canvas without overrideSorting stays in the layer it was found in, and its
            // own sortingOrder has no effect.
            if (layer < 0 || canvas->overrideSorting) {
                // An index stays good when push_back moves the layers; a reference held across the
                // recursion would not.
                layer = static_cast<int>(_layers.size());
                _layers.push_back(Layer{canvas->sortingOrder, {}});
            }
        }
        groups = CanvasGroupChain::Apply(go, groups);
        if (layer >= 0) {
            if (RectTransform* rt = go.rectTransform()) AddGraphics(go, *rt, world, groups, layer);
        }
        for (int i = 0; i < go.ChildCount(); ++i) Visit(*go.GetChild(i), world, groups, layer);
    }

    void Flatten(std::vector<UICanvasWalker::Entry>& out) {
        // The sort must be stable: layers met with orders 5, 0, 5 come out as 0, first 5, second
        // 5.
        std::stable_sort(_layers.begin(), _layers.end(),
                         [](const Layer& a, const Layer& b) { return a.sortingOrder < b.sortingOrder; });
        for (Layer& l : _layers) out.insert(out.end(), l.entries.begin(), l.entries.end());
    }

private:
    void AddGraphics(const GameObject& go, const RectTransform& rt, const Matrix2D& world,
                     const CanvasGroupChain::State& groups, int layer) {
        bool rectRead = false;
        Rect rect;
        for (const auto& c : go.Components()) {
            if (c->IsDestroyed()) continue;
            auto* graphic = dynamic_cast<Graphic*>(c.get());
            if (!graphic || !graphic->isActiveAndEnabled()) continue;
            // The rect is read once, at the first enabled graphic, and shared by the others on the
            // object.
            if (!rectRead) {
                rect = rt.GetRect();
                rectRead = true;
            }
            UICanvasWalker::Entry e;
            e.graphic = graphic;
            e.world = world;
            e.rect = rect;
            e.groupAlpha = groups.alpha;
            e.interactable = groups.interactable;
            e.blocksRaycasts = groups.blocksRaycasts;
            e.canvasOrder = _layers[static_cast<size_t>(layer)].sortingOrder;
            _layers[static_cast<size_t>(layer)].entries.push_back(e);
        }
    }

    std::vector<Layer> _layers;
};

}  // namespace

void UICanvasWalker::Collect(const Scene& scene, std::vector<Entry>& out) {
    out.clear();
    Walker walker;
    for (int i = 0; i < scene.RootCount(); ++i) walker.Visit(*scene.GetRoot(i), Matrix2D{}, {}, -1);
    walker.Flatten(out);
}

}  // namespace engine
