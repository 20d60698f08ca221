#pragma once
// A scripted component with the usual callbacks. The scene calls them; see GameObject.h for the order.
#include "engine/core/Component.h"

namespace engine {

class Routine;
struct RoutineHandle;

class Behaviour : public Component {
public:
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool HasStarted() const { return _started; }
    bool HasAwoken() const { return _awoken; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // Routines owned by this behaviour (implemented with the routine scheduler). They stop when the owner's
    // object is deactivated and are destroyed without resuming when the owner is destroyed.
    RoutineHandle StartCoroutine(Routine&& routine);
    void StopCoroutine(const RoutineHandle& routine);
    void StopAllCoroutines();

private:
    friend class GameObject;
    friend class Scene;
    void RunAwake();
    void RunEnable();
    void RunDisable();

    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableCalled = false;  // OnEnable ran and OnDisable has not yet
};

}  // namespace engine
