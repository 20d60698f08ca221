/*
 * Derives size and position from the anchors and the parent's rect on each call, with nothing
 * cached. A query therefore climbs the chain of rect parents, and a resized parent shows up at
 * once in its children.
 */
#include "engine/core/RectTransform.h"

namespace engine {

Rect RectTransform::ParentRect() const {
    Transform* parent = Parent();
    RectTransform* pr = parent ? parent->AsRect() : nullptr;
    // Without a rect parent the anchors span nothing, so the size is just sizeDelta.
    return pr ? pr->GetRect() : Rect{};
}

Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    const Vector2 minRef{parent.x + _anchorMin.x * parent.width, parent.y + _anchorMin.y * parent.height};
    const Vector2 maxRef{parent.x + _anchorMax.x * parent.width, parent.y + _anchorMax.y * parent.height};
    return {Lerp(minRef.x, maxRef.x, _pivot.x), Lerp(minRef.y, maxRef.y, _pivot.y)};
}

Vector2 RectTransform::Size() const {
    const Rect p = ParentRect();
    return {(_anchorMax.x - _anchorMin.x) * p.width + _sizeDelta.x,
            (_anchorMax.y - _anchorMin.y) * p.height + _sizeDelta.y};
}

void RectTransform::SetSize(Vector2 size) {
    const Rect p = ParentRect();
    // Inverse of Size: stretched across a parent 200 wide, asking for 150 stores -50. The pivot
    // stays in place, so the rect grows or shrinks around it.
    _sizeDelta = {size.x - (_anchorMax.x - _anchorMin.x) * p.width, size.y - (_anchorMax.y - _anchorMin.y) * p.height};
}

Rect RectTransform::GetRect() const {
    const Vector2 s = Size();
    // A pivot of 0.5 and width 100 put the left edge at -50.
    return {-_pivot.x * s.x, -_pivot.y * s.y, s.x, s.y};
}

void RectTransform::GetWorldCorners(Vector2 out[4]) const {
    const Rect r = GetRect();
    const Matrix2D m = WorldMatrix();
    out[0] = m.Apply({r.xMin(), r.yMin()});
    out[1] = m.Apply({r.xMin(), r.yMax()});
    out[2] = m.Apply({r.xMax(), r.yMax()});
    out[3] = m.Apply({r.xMax(), r.yMin()});
}

Vector3 RectTransform::LocalPosition() const {
    const Vector2 ref = AnchorReference(ParentRect());
    return {ref.x + _anchoredPosition.x, ref.y + _anchoredPosition.y, _localPosition.z};
}

void RectTransform::SetLocalPosition(Vector3 p) {
    const Vector2 ref = AnchorReference(ParentRect());
    // Only the offset from the anchor reference is stored, so later anchor, pivot or parent size
    // changes can move the object.
    _anchoredPosition = {p.x - ref.x, p.y - ref.y};
    _localPosition.z = p.z;
}

}  // namespace engine
