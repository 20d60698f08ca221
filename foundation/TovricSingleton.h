#pragma once
// The locked variant of the managers' singleton (Tovric::Runtime::Singleton): the same find-or-create rule
// under a per-type mutex with a second test inside it; the object is named with T's short name. Nothing in
// the game derives from it; it is kept for framework code that reads instances from other threads.
#include <mutex>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "foundation/PersistentObject.h"
#include "foundation/TypeName.h"

namespace Tovric::Runtime {

template <class T>
class Singleton : public engine::Behaviour {
public:
    static T& Instance() {
        if (T* live = Stored()) return *live;
        std::lock_guard<std::mutex> guard(Lock());
        if (T* live = Stored()) return *live;
        engine::Scene& scene = engine::Engine::Current().scene();
        T* found = scene.template FindObjectOfType<T>();
        if (!found) {
            engine::GameObject& object = scene.CreateGameObject(TypeName::Short<T>());
            found = &object.template AddComponentWith<T>([](T& t) { Cache() = &t; });
            PersistentObject::Mark(object);
        }
        Cache() = found;
        return *found;
    }

    static void ResetInstance() {
        std::lock_guard<std::mutex> guard(Lock());
        Cache().Reset();
    }

protected:
    Singleton() = default;

private:
    static T* Stored() {
        T* live = Cache().Get();
        if (!live) return nullptr;
        const engine::Engine* current = engine::Engine::CurrentOrNull();
        return current && live->scene().engine() == current ? live : nullptr;
    }
    static std::mutex& Lock() {
        static std::mutex lock;
        return lock;
    }
    static engine::Handle<T>& Cache() {
        static engine::Handle<T> stored;
        return stored;
    }
};

}  // namespace Tovric::Runtime
