#pragma once
// The popup base: a panel that pops open (its content grows from half size to full in 0.3 s, InOutBack)
// each time it is activated, and closes itself through its close button by shrinking back and then
// deactivating its object. Opening it again mid-close starts the opening afresh.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace Orvo::UI {

class UITemplate : public engine::Behaviour {
public:
    static constexpr float ClosedScale = 0.5f;
    static constexpr float PopTime = 0.3f;

    // The object whose transform holds the panel's content and is scaled.
    engine::Handle<engine::GameObject> _all;
    engine::Handle<engine::Button> _colseBtn;

    void OnEnable() override;
    void Start() override;

    void OnCloseClick();
};

}  // namespace Orvo::UI
