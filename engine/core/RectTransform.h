#pragma once
// A transform laid out inside its parent's rectangle by anchors, the usual UI model. The pivot's position is
// lerp(anchorMin, anchorMax, pivot) inside the parent rect plus the anchored position; the size is the anchors'
// span plus sizeDelta. UI world space is reference-canvas units, origin at the canvas's bottom-left, y up.
#include "engine/core/Transform.h"

namespace engine {

class RectTransform final : public Transform {
public:
    using Transform::Transform;
    RectTransform* AsRect() override { return this; }

    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 p) { _anchoredPosition = p; }
    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMin(Vector2 a) { _anchorMin = a; }
    void SetAnchorMax(Vector2 a) { _anchorMax = a; }
    void SetAnchors(Vector2 min, Vector2 max) { _anchorMin = min; _anchorMax = max; }
    // Anchors at (0,0)-(1,1) with no size delta: fill the parent.
    void Stretch() { _anchorMin = {0, 0}; _anchorMax = {1, 1}; _sizeDelta = {0, 0}; _anchoredPosition = {0, 0}; }
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 p) { _pivot = p; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 s) { _sizeDelta = s; }

    // The rect's actual size, whatever the anchors.
    Vector2 Size() const;
    void SetSize(Vector2 size);
    // The rect in this transform's own local space (the pivot at the origin).
    Rect GetRect() const;
    // The four corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector2 out[4]) const;

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 p) override;

private:
    Rect ParentRect() const;
    Vector2 AnchorReference(const Rect& parent) const;

    Vector2 _anchoredPosition;
    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100, 100};
};

}  // namespace engine
