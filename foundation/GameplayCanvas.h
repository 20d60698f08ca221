#pragma once
// Hands out the canvas group of its own object, looked up once when the component wakes.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/IHasCanvasGroup.h"

class GameplayCanvas : public engine::Behaviour, public IHasCanvasGroup {
public:
    engine::CanvasGroup* CanvasGroup() const override { return _canvasGroup.Get(); }

    void Awake() override { _canvasGroup = GetComponent<engine::CanvasGroup>(); }

private:
    engine::Handle<engine::CanvasGroup> _canvasGroup;
};
