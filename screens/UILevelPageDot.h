#pragma once
// One dot of the level list's page indicator: lit for the page on screen.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class UILevelPageDot : public engine::Behaviour {
public:
    // Editor values.
    engine::Handle<engine::GameObject> _on;
    engine::Handle<engine::GameObject> _off;

    void On();
    void Off();
    bool IsOn() const;
};
