#pragma once
// A show-or-hide toggle for its own object. Its flag starts off whatever the object's state, so on an
// object that starts shown the first toggle keeps it shown and the second hides it.
#include "engine/core/Behaviour.h"

class SettingsMenu : public engine::Behaviour {
public:
    bool IsActive() const { return _active; }
    void ToggleActive();

private:
    bool _active = false;
};
