#include "engine/ui/CanvasGroupChain.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

CanvasGroupChain::State CanvasGroupChain::Apply(const GameObject& object, State inherited) {
    State s = inherited;
    for (const auto& c : object.Components()) {
        if (c->IsDestroyed()) continue;
        const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
        if (!group || !group->enabled()) continue;
        if (group->ignoreParentGroups) {
            s = State{group->alpha, group->interactable, group->blocksRaycasts, true};
            continue;
        }
        s.alpha *= group->alpha;
        s.interactable = s.interactable && group->interactable;
        s.blocksRaycasts = s.blocksRaycasts && group->blocksRaycasts;
    }
    return s;
}

CanvasGroupChain::State CanvasGroupChain::Of(const GameObject& object) {
    // Walk up to the first group that ignores its parents, then fold back down so the result matches the
    // top-down walk of the draw list exactly.
    std::vector<const GameObject*> chain;
    for (const GameObject* g = &object; g; g = g->parent()) {
        chain.push_back(g);
        if (Apply(*g, State{}).stopped) break;
    }
    State s;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) s = Apply(**it, s);
    return s;
}

}  // namespace engine
