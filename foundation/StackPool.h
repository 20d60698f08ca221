#pragma once
// The simple pool: one static stack per component type, with no asset and no factory. Get pops an instance
// unchanged (still active, wherever it was) or, when none is idle, makes a component on a new, empty, active
// object at the scene root. Release only pushes: the instance is neither deactivated nor moved, so the
// caller hides it. Used for the board's drop-shadow images.
//
// Graphics get a UI object (with a RectTransform), as adding a graphic to a plain object converts its
// transform in an editor. The stack holds handles: instances destroyed meanwhile (a scene or test engine
// gone) are skipped.
#include <type_traits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"

template <class T>
class StackPool {
public:
    static constexpr const char* DefaultObjectName = "New Game Object";

    StackPool() = delete;

    static T& Get() {
        auto& stack = Stack();
        while (!stack.empty()) {
            engine::Handle<T> top = stack.back();
            stack.pop_back();
            if (T* instance = top.Get()) return *instance;
        }
        engine::Scene& scene = engine::Engine::Current().scene();
        engine::GameObject& object = std::is_base_of_v<engine::Graphic, T>
                                         ? scene.CreateUIObject(DefaultObjectName)
                                         : scene.CreateGameObject(DefaultObjectName);
        return object.template AddComponent<T>();
    }

    static void Release(T& instance) { Stack().emplace_back(&instance); }

    // Idle instances still alive.
    static int Count() {
        int count = 0;
        for (const auto& handle : Stack()) count += handle ? 1 : 0;
        return count;
    }

private:
    static std::vector<engine::Handle<T>>& Stack() {
        static std::vector<engine::Handle<T>> stack;
        return stack;
    }
};
