#pragma once
// The framework's always-created singleton: the scene is never searched, so a T placed in the scene is not
// the one returned. The object is named with T's short name and survives scene loads.
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "foundation/PersistentObject.h"
#include "foundation/TypeName.h"

namespace Orvo::UI {

template <class T>
class SingletonMono : public engine::Behaviour {
public:
    static T& Instance() {
        if (T* live = Stored()) return *live;
        engine::GameObject& object = engine::Engine::Current().scene().CreateGameObject(TypeName::Short<T>());
        PersistentObject::Mark(object);
        return object.template AddComponentWith<T>([](T& t) { Cache() = &t; });
    }

    static T* Stored() {
        T* live = Cache().Get();
        if (!live) return nullptr;
        const engine::Engine* current = engine::Engine::CurrentOrNull();
        return current && live->scene().engine() == current ? live : nullptr;
    }
    static void ResetInstance() { Cache().Reset(); }

protected:
    SingletonMono() = default;

private:
    static engine::Handle<T>& Cache() {
        static engine::Handle<T> stored;
        return stored;
    }
};

}  // namespace Orvo::UI
