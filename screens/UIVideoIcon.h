#pragma once
// Marks the picture of a button that plays an advertisement; it does nothing itself.
#include "engine/core/Behaviour.h"

class UIVideoIcon : public engine::Behaviour {
public:
    void Start() override {}
    void Update() override {}
};
