/*
 * Collects the active, undestroyed children in child order, then spaces them evenly around x = 0.
 */
#include "screens/UIHorizontalLayout.h"

#include <vector>

#include "engine/core/GameObject.h"

void UIHorizontalLayout::LayOut() {
    std::vector<engine::GameObject*> row;
    for (int i = 0; i < gameObject().ChildCount(); ++i) {
        engine::GameObject* child = gameObject().GetChild(i);
        if (child && child->activeSelf() && !child->IsDestroyed()) row.push_back(child);
    }
    // Three children at 150 start at -150, four at -225. The inner test keeps the unsigned size
    // from wrapping below zero in an empty row.
    const float first = -_spacing * static_cast<float>(row.size() - (row.empty() ? 0 : 1)) / 2.f;
    for (size_t i = 0; i < row.size(); ++i) {
        engine::Transform& t = row[i]->transform();
        engine::Vector3 p = t.LocalPosition();
        p.x = first + _spacing * static_cast<float>(i);
        t.SetLocalPosition(p);
    }
}
