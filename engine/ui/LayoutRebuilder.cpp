#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutController.h"

namespace engine {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    GameObject& object = rect.gameObject();
    if (!object.activeInHierarchy()) return;
    // A layout step may add or remove components; the list is taken first.
    const std::vector<ILayoutController*> controllers = object.GetComponents<ILayoutController>();
    for (ILayoutController* controller : controllers) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(controller);
        if (behaviour && !behaviour->isActiveAndEnabled()) continue;
        controller->LayOut();
    }
}

}  // namespace engine
