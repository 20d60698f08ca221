#pragma once
// The previous or next arrow of the level list. It only changes its picture at the ends of the list; the
// button stays clickable either way (the list ignores a turn past an end).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

class UILevelSwitchPageButton : public engine::Behaviour {
public:
    // Editor values.
    engine::Handle<engine::GameObject> _valid;
    engine::Handle<engine::GameObject> _invalid;

    engine::Button* Button() const { return _button.Get(); }

    void SwitchToValid();
    void SwitchToInvalid();
    bool IsValid() const;

    void Awake() override;

private:
    engine::Handle<engine::Button> _button;
};
