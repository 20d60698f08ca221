/*
 * Guards the callbacks with flags, so that Awake runs once and OnEnable and OnDisable alternate
 * however often they are triggered.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

bool Behaviour::isActiveAndEnabled() const {
    return _enabled && _awoken && !IsDestroyed() && gameObject().activeInHierarchy();
}

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (IsDestroyed() || !gameObject().activeInHierarchy()) return;
    if (enabled) {
        RunAwake();
        RunEnable();
    } else {
        RunDisable();
    }
}

void Behaviour::RunAwake() {
    if (_awoken) return;
    // Set before the call, so an Awake that toggles SetEnabled cannot start a second one.
    _awoken = true;
    Awake();
}

void Behaviour::RunEnable() {
    if (!_enabled || _enableCalled || IsDestroyed()) return;
    _enableCalled = true;
    // Queued again on a later enable for as long as Start has not run.
    if (!_started) scene().QueueStart(*this);
    OnEnable();
}

void Behaviour::RunDisable() {
    if (!_enableCalled) return;
    _enableCalled = false;
    OnDisable();
}

}  // namespace engine
