#pragma once
// The framework's scene-bound singleton (Orvo::UI::Singleton): found or created like the managers' base,
// but the object it creates is not persistent, and exists() tells whether a live one is stored without
// creating it. There is no editor outside play mode here, so Instance() always answers the instance.
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "foundation/TypeName.h"

namespace Orvo::UI {

template <class T>
class Singleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (T* live = Stored()) return live;
        engine::Scene& scene = engine::Engine::Current().scene();
        T* found = scene.template FindObjectOfType<T>();
        if (!found) {
            engine::GameObject& object = scene.CreateGameObject(TypeName::Full<T>());
            found = &object.template AddComponentWith<T>([](T& t) { Cache() = &t; });
        }
        Cache() = found;
        return found;
    }

    static bool exists() { return Stored() != nullptr; }
    // Kept for callers that assign it; the value is ignored.
    static void set_exists(bool /*ignored*/) {}

    static void ResetInstance() { Cache().Reset(); }

protected:
    Singleton() = default;

private:
    static T* Stored() {
        T* live = Cache().Get();
        if (!live) return nullptr;
        const engine::Engine* current = engine::Engine::CurrentOrNull();
        return current && live->scene().engine() == current ? live : nullptr;
    }
    static engine::Handle<T>& Cache() {
        static engine::Handle<T> stored;
        return stored;
    }
};

}  // namespace Orvo::UI
