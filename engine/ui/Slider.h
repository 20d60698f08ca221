#pragma once
// A value between minValue and maxValue set by pressing or dragging along the slider. The fill and handle
// objects, when given, are laid out by their anchors to show the value (their sizes stay the builder's).
// The pointer is measured against the handle's parent rect when there is a handle, else the slider's own.
#include "engine/core/GameObject.h"
#include "engine/events/Event.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    Handle<GameObject> fillRect;
    Handle<GameObject> handleRect;
    Event<float> onValueChanged;

    // Clamped to the range (and rounded with wholeNumbers); raises onValueChanged when it changes.
    float value() const;
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    void OnEnable() override;
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;

private:
    float ClampValue(float v) const;
    void Set(float v, bool notify);
    void SetFromPointer(Vector2 worldPoint);
    void UpdateVisuals();
    bool Horizontal() const {
        return direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    }
    bool Reversed() const {
        return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    }

    float _value = 0;
};

}  // namespace engine
