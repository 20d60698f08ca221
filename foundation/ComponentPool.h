#pragma once
// A configuration asset that keeps idle instances of a component, deactivated, on a stack (last released
// first out) and hands them out again, so objects that come and go all the time are made once.
//
// - Create: a new instance from the factory, put under _parent (keeping its world position) and then moved to
//   the parent's local origin. It stays active and is not stacked.
// - Prewarm(n): n created instances, deactivated and stacked; n <= 0 does nothing.
// - Get: the top of the stack, or a new instance when the stack is empty; activated in both cases. A reused
//   instance keeps the parent and position it had when it was released.
// - Release: deactivates the instance and stacks it. Nothing is checked: a double release stacks it twice and
//   an instance of another pool is adopted.
//
// The pool never destroys instances, but the scene may (a test's engine going away, a destroyed parent).
// The stack holds handles, so such instances simply drop out instead of being handed out dead.
// Users assign _parent (the object whose transform holds the instances) before the first Prewarm or Get.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "foundation/IComponentPool.h"

template <class T>
class ComponentPool : public IComponentPool<T> {
public:
    // Idle instances; not part of the asset's stored data.
    std::vector<engine::Handle<T>> _stack;
    engine::Handle<engine::GameObject> _parent;

    T& Create() override {
        T& instance = this->Factory().Create();
        engine::Transform& transform = instance.transform();
        if (engine::GameObject* parent = _parent.Get()) transform.SetParent(&parent->transform(), true);
        transform.SetLocalPosition({0, 0, 0});
        return instance;
    }

    void Prewarm(int count) {
        for (int i = 0; i < count; ++i) {
            T& instance = Create();
            instance.gameObject().SetActive(false);
            _stack.emplace_back(&instance);
        }
    }

    T& Get() override {
        while (!_stack.empty()) {
            engine::Handle<T> top = _stack.back();
            _stack.pop_back();
            if (T* instance = top.Get()) {
                instance->gameObject().SetActive(true);
                return *instance;
            }
        }
        T& instance = Create();
        instance.gameObject().SetActive(true);
        return instance;
    }

    void Release(T& instance) override {
        instance.gameObject().SetActive(false);
        _stack.emplace_back(&instance);
    }

    // Idle instances still alive.
    int IdleCount() const {
        int count = 0;
        for (const auto& handle : _stack) count += handle ? 1 : 0;
        return count;
    }
};
