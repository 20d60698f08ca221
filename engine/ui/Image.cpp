#include "engine/ui/Image.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteCatalog.h"

namespace engine {

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Vector2 size = SpriteCatalog::kFallbackSize;
    if (Engine* engine = scene().engine()) {
        size = engine->System<SpriteCatalog>().NativeSize(sprite).value_or(SpriteCatalog::kFallbackSize);
    }
    // Collapsing the anchors to a point makes sizeDelta the size itself, whatever the parent's rect.
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta(size);
}

}  // namespace engine
