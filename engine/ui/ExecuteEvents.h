#pragma once
// Delivery of pointer events to handler interfaces. Only behaviours that are active and enabled receive
// events. Handlers may destroy or add objects and components while they run: the list of receivers is fixed
// before the first call and a receiver that died meanwhile is skipped.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {

class ExecuteEvents {
public:
    // Does the object itself carry an active, enabled handler of type H?
    template <class H>
    static bool CanHandle(const GameObject& object) {
        for (const auto& c : object.Components()) {
            if (Receives<H>(c.get())) return true;
        }
        return false;
    }

    // The object or its nearest ancestor that can handle H; null when none can.
    template <class H>
    static GameObject* GetEventHandler(GameObject* start) {
        for (GameObject* g = start; g; g = g->parent()) {
            if (g->IsAlive() && CanHandle<H>(*g)) return g;
        }
        return nullptr;
    }

    // Calls fn(handler) on every handler of type H on the object, in component order. False when none.
    template <class H, class F>
    static bool Execute(GameObject* target, F&& fn) {
        if (!target || !target->IsAlive()) return false;
        std::vector<Handle<Behaviour>> receivers;
        for (const auto& c : target->Components()) {
            if (Receives<H>(c.get())) receivers.emplace_back(dynamic_cast<Behaviour*>(c.get()));
        }
        for (const Handle<Behaviour>& r : receivers) {
            Behaviour* b = r.Get();
            if (!b || !b->isActiveAndEnabled()) continue;
            fn(*dynamic_cast<H*>(b));
        }
        return !receivers.empty();
    }

    // Bubbles: executes on the first object from `start` upwards that can handle H, and returns it.
    template <class H, class F>
    static GameObject* ExecuteHierarchy(GameObject* start, F&& fn) {
        GameObject* target = GetEventHandler<H>(start);
        if (target) Execute<H>(target, fn);
        return target;
    }

private:
    template <class H>
    static bool Receives(Component* c) {
        if (!c || c->IsDestroyed()) return false;
        auto* b = dynamic_cast<Behaviour*>(c);
        return b && b->isActiveAndEnabled() && dynamic_cast<H*>(c) != nullptr;
    }
};

}  // namespace engine
