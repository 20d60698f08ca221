#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"

namespace engine {

void Canvas::FitReference() {
    RectTransform* rt = rectTransform();
    if (!rt) return;  // a canvas on a plain object has no rect to lay out
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(kReferenceSize);
    rt->SetLocalScale(1.f);
    rt->SetLocalRotationZ(0);
    // A root rect has no parent rect, so its anchor reference is the origin: the anchored position is the
    // canvas centre in world units.
    rt->SetAnchoredPosition(kReferenceSize / 2.f);
}

void Canvas::Awake() {
    // Only a root canvas is the screen; a nested canvas keeps the layout its builder gave it.
    for (GameObject* p = gameObject().parent(); p; p = p->parent()) {
        if (p->GetComponent<Canvas>()) return;
    }
    FitReference();
}

}  // namespace engine
