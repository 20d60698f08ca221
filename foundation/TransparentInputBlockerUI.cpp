/*
 * Builds the blocker entirely in code: a single child object carries both the unseen image that
 * catches input and the component handed back to the caller.
 */
#include "foundation/TransparentInputBlockerUI.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"

TransparentInputBlockerUI& TransparentInputBlockerUI::CreateLayer(engine::GameObject& parent) {
    engine::GameObject& layer = parent.scene().CreateUIObject("TransparentInputBlockerUI", &parent);
    // Switched off before the components are added, so the layer never shows or catches input
    // while half built.
    layer.SetActive(false);
    if (engine::RectTransform* rect = layer.rectTransform()) rect->Stretch();
    engine::Image& catcher = layer.AddComponent<engine::Image>();
    catcher.color = engine::Color::Clear();
    catcher.raycastTarget = true;
    return layer.AddComponent<TransparentInputBlockerUI>();
}
