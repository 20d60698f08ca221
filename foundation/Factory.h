#pragma once
// A configuration asset that builds new instances from a template. Templates are prefab builders (what the
// editor would hold as a prefab reference): Create builds one at the scene root, active unless the template
// itself leaves its root inactive, and its behaviours wake up once the whole copy exists.
#include <cassert>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/util/Log.h"
#include "foundation/IComponentFactory.h"
#include "foundation/TypeName.h"

template <class T>
class Factory : public IComponentFactory<T> {
public:
    Factory() = default;
    explicit Factory(engine::PrefabRegistry::Builder templateBuilder)
        : _template(std::move(templateBuilder)) {}

    // The template; its root must carry a T.
    engine::PrefabRegistry::Builder _template;

    T& Create() override {
        engine::Engine& engine = engine::Engine::Current();
        if (!_template) {
            assert(false &&
                   "Factory has no template: set _template to a prefab builder whose root carries the "
                   "component");
            engine::Log::WarningOnce(
                "Factory.NoTemplate." + TypeName::Full<T>(),
                "factory of " + TypeName::Full<T>() + " has no template; making a bare object");
            return engine.scene().CreateGameObject(TypeName::Short<T>()).template AddComponent<T>();
        }
        engine::GameObject& root = engine.Instantiate(_template, nullptr);
        if (T* component = root.GetComponent<T>()) return *component;
        assert(false && "Factory template's root lacks the component: add it to the prefab's root object");
        engine::Log::WarningOnce("Factory.NoComponent." + TypeName::Full<T>(),
                                 "template of " + TypeName::Full<T>() + " lacks the component; adding one");
        return root.template AddComponent<T>();
    }
};
