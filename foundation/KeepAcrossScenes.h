#pragma once
// The framework's marker that keeps its object alive across scene loads.
#include "engine/core/Behaviour.h"
#include "foundation/PersistentObject.h"

class KeepAcrossScenes : public engine::Behaviour {
public:
    void Awake() override { PersistentObject::Mark(gameObject()); }
};
