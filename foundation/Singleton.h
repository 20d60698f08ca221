#pragma once
// The managers' accessor: Instance() returns the live T of the current engine's scene, finding the first
// active one or, when there is none, creating a persistent object named with T's full name and adding a T
// (its Awake runs during that step). The cache is a handle, so a destroyed instance, or one whose engine has
// gone away, reads as absent and the next read looks again. A second T in the scene is neither destroyed nor
// reported: the first one stored is kept.
#include <cassert>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "foundation/PersistentObject.h"
#include "foundation/TypeName.h"

template <class T>
class Singleton : public engine::Behaviour {
public:
    static T& Instance() {
        if (T* live = Stored()) return *live;
        engine::Scene& scene = engine::Engine::Current().scene();
        T* found = scene.template FindObjectOfType<T>();
        if (!found) {
            engine::GameObject& object = scene.CreateGameObject(TypeName::Full<T>());
            // The cache is set before Awake runs, so an Awake that reads Instance() sees itself.
            found = &object.template AddComponentWith<T>([](T& t) { Cache() = &t; });
            PersistentObject::Mark(object);
            return *found;
        }
        Cache() = found;
        return *found;
    }

    // The stored instance when it is alive and belongs to the running engine; never creates one.
    static T* Stored() {
        T* live = Cache().Get();
        if (!live) return nullptr;
        const engine::Engine* current = engine::Engine::CurrentOrNull();
        if (!current || live->scene().engine() != current) return nullptr;
        return live;
    }
    static bool HasInstance() { return Stored() != nullptr; }

    // Tests that build several engines in one process start each from a clean cache.
    static void ResetInstance() { Cache().Reset(); }

protected:
    Singleton() = default;

private:
    static engine::Handle<T>& Cache() {
        static engine::Handle<T> stored;
        return stored;
    }
};
