/*
 * Turns the walker's entries into draw items in the same order, skipping those that would not
 * show, with an entry vector that every build on this builder overwrites.
 */
#include "engine/ui/UIDrawListBuilder.h"

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
}  // namespace

void UIDrawListBuilder::Build(const Scene& scene, DrawList& out) {
    UICanvasWalker::Collect(scene, _entries);
    out.items.clear();
    out.items.reserve(_entries.size());
    for (const UICanvasWalker::Entry& e : _entries) {
        DrawItem item;
        if (const auto* image = dynamic_cast<const Image*>(e.graphic)) {
            item.kind = DrawItem::Kind::Image;
            item.image = image;
        } else if (const auto* text = dynamic_cast<const Text*>(e.graphic)) {
            if (text->text.empty()) continue;
            item.kind = DrawItem::Kind::Text;
            item.text = text;
        } else {
            continue;  // other graphics only catch hits
        }
        item.color = Multiply(e.graphic->color, e.graphic->tint);
        // Colour alpha 0.5, tint alpha 1 and group alpha 0.5 give 0.25, while a tint alpha of 0,
        // as on an unset toggle's mark, drops the item below.
        item.color.a *= e.groupAlpha;
        if (item.color.a <= 0) continue;
        if (e.rect.width <= 0 || e.rect.height <= 0) continue;
        // A mirrored item has a negative determinant, so its size is tested without the sign.
        const float det = e.world.a * e.world.d - e.world.b * e.world.c;
        if (std::fabs(det) < 1e-12f) continue;  // scaled to nothing
        item.world = e.world;
        item.rect = e.rect;
        item.canvasOrder = e.canvasOrder;
        out.items.push_back(item);
    }
}

}  // namespace engine
