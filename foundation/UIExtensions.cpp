/*
 * Copies a texture through its raw pixel data, and lays out a UI tree by a depth-first walk.
 */
#include "foundation/UIExtensions.h"

#include "engine/ui/LayoutRebuilder.h"

engine::Texture2D UIExtensions::CopyTexture(const engine::Texture2D& texture) {
    engine::Texture2D copy(texture.width(), texture.height(), texture.format(), false);
    copy.name = texture.name;
    // The raw data fits because the copy was made with the same size and format; Apply must follow
    // it to make the new pixels take effect.
    copy.LoadRawTextureData(texture.GetRawTextureData());
    copy.Apply();
    return copy;
}

void UIExtensions::RebuildLayouts(engine::RectTransform& root) { RebuildSubtree(root); }

void UIExtensions::RebuildSubtree(engine::Transform& node) {
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (engine::Transform* child = node.GetChild(i)) RebuildSubtree(*child);
    }
    if (engine::RectTransform* rect = node.AsRect()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}
