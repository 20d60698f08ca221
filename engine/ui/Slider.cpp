/*
 * Converts a pointer position into a value and the value into anchors for the fill and handle.
 * Presses and drags pass through SetFromPointer and SetNormalizedValue to Set, which stores the
 * value, lays out the visuals and then raises the event.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::ClampValue(float v) const {
    // minValue may be the larger one; std::clamp needs its bounds in order.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

float Slider::value() const {
    // Clamped again on reading, because the public range fields can change after _value was
    // stored.
    return ClampValue(_value);
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::Set(float v, bool notify) {
    if (std::isnan(v)) return;
    const float before = value();
    _value = ClampValue(v);
    UpdateVisuals();
    // Raised last, so a listener that reads the slider sees the new value and layout.
    if (notify && _value != before) onValueChanged.Invoke(_value);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    // Also works for an inverted range: from 10 to 0, the value 7.5 gives (7.5 - 10) / (0 - 10) =
    // 0.25.
    return Clamp01((value() - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float n) {
    SetValue(Lerp(minValue, maxValue, Clamp01(n)));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::OnPointerDown(const PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) SetFromPointer(eventData.position);
}

void Slider::OnDrag(const PointerEventData& eventData) {
    if (IsInteractable()) SetFromPointer(eventData.position);
}

void Slider::SetFromPointer(Vector2 worldPoint) {
    Transform* area = &transform();
    if (GameObject* handle = handleRect.Get(); handle && handle->parent())
        area = &handle->parent()->transform();
    const RectTransform* rt = area->AsRect();
    if (!rt) return;
    const Rect r = rt->GetRect();
    const Vector2 local = rt->InverseTransformPoint(worldPoint);
    const float extent = Horizontal() ? r.width : r.height;
    if (extent <= 0) return;
    // With r.x = -100 and width 200, local.x = 50 gives 0.75; a reversed slider turns that into
    // 0.25.
    float n = Horizontal() ? (local.x - r.x) / r.width : (local.y - r.y) / r.height;
    n = Clamp01(n);
    if (Reversed()) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int axis = Horizontal() ? 0 : 1;
    auto setAxis = [axis](Vector2 v, float x) {
        if (axis == 0)
            v.x = x;
        else
            v.y = x;
        return v;
    };
    if (GameObject* fill = fillRect.Get()) {
        if (RectTransform* rt = fill->rectTransform()) {
            Vector2 mn = rt->AnchorMin(), mx = rt->AnchorMax();
            // A reversed fill grows from the far edge: at 0.25 it spans 0.75 to 1 instead of 0 to
            // 0.25. The other axis keeps its anchors.
            if (Reversed()) {
                mn = setAxis(mn, 1 - n);
                mx = setAxis(mx, 1);
            } else {
                mn = setAxis(mn, 0);
                mx = setAxis(mx, n);
            }
            rt->SetAnchors(mn, mx);
        }
    }
    if (GameObject* handle = handleRect.Get()) {
        if (RectTransform* rt = handle->rectTransform()) {
            const float at = Reversed() ? 1 - n : n;
            rt->SetAnchors(setAxis(rt->AnchorMin(), at), setAxis(rt->AnchorMax(), at));
        }
    }
}

}  // namespace engine
