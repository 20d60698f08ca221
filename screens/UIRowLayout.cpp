/*
 * Places the active children in equal cells by setting their local x.
 */
#include "screens/UIRowLayout.h"

#include "engine/core/GameObject.h"

void UIRowLayout::LayOut() {
    const engine::RectTransform* rect = gameObject().rectTransform();
    if (!rect) return;
    const float left = rect->GetRect().x;
    int cell = 0;
    for (int i = 0; i < gameObject().ChildCount(); ++i) {
        engine::GameObject* child = gameObject().GetChild(i);
        // Skipped children take no cell, so they leave no gap.
        if (!child || !child->activeSelf() || child->IsDestroyed()) continue;
        engine::Transform& t = child->transform();
        engine::Vector3 p = t.LocalPosition();
        // With left at -200 and a width of 100, the first two centres are -150 and -50.
        p.x = left + _cellWidth * (static_cast<float>(cell) + 0.5f);
        t.SetLocalPosition(p);
        ++cell;
    }
}
