#pragma once
// Base of the UI controls. It tints a target graphic by state (normal, highlighted while a pressed pointer
// is over it, pressed, disabled) through the graphic's `tint`, leaving its colour alone. A selectable is
// interactable when its own flag is on, it is active and enabled, and every canvas group above it allows
// interaction; a non-interactable one still catches hits (it just ignores them). Controls deriving from it
// call the base versions of the callbacks and handlers they override.
#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

    struct ColorBlock {
        Color normalColor{1, 1, 1, 1};
        Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
        Color pressedColor{0.78f, 0.78f, 0.78f, 1};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
        float colorMultiplier = 1;
    };

    // Read every frame (and at every pointer event), so setting it takes effect before the frame is drawn.
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // The graphic the transition tints; the object's own graphic when left empty.
    Handle<Graphic> targetGraphic;

    bool IsInteractable() const;
    SelectionState CurrentSelectionState() const;
    bool IsPointerDown() const { return _pointerDown; }
    bool IsPointerInside() const { return _pointerInside; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnPointerEnter(const PointerEventData& eventData) override;
    void OnPointerExit(const PointerEventData& eventData) override;

protected:
    // Applies the tint of the current state to the target graphic.
    void RefreshTransition();

private:
    bool _pointerDown = false;
    bool _pointerInside = false;
};

}  // namespace engine
