#pragma once
// A node of the scene tree: a name, an active flag, a transform, ordered children and components.
//
// Callback order (documented contract, tested in tests/engine/core):
// - AddComponent on an object active in the hierarchy runs Awake, then OnEnable when the behaviour is enabled;
//   on an inactive object both wait for the first activation. Start runs once, in the next pending-start phase
//   of the frame, before the behaviour's first Update.
// - Activating a subtree walks it in pre-order (the object, then its children in order); on each object every
//   behaviour runs Awake (first time only) and then OnEnable, in component order.
// - Deactivating a subtree walks it in pre-order too, clearing each object's active-in-hierarchy flag and then
//   running OnDisable of its enabled behaviours in component order.
// - Destroy deactivates (OnDisable as above), then runs OnDestroy in pre-order for every behaviour that had
//   awoken, then invalidates every handle in the subtree and detaches it; memory is released at the end of the
//   frame.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class Behaviour;

class GameObject final : public Object {
public:
    enum class Kind { Plain, UI };

    GameObject(Scene& scene, std::string name, Kind kind);
    ~GameObject() override;

    Scene& scene() const { return *_scene; }
    Transform& transform() const { return *_transform; }
    RectTransform* rectTransform() const { return _transform->AsRect(); }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    // Plain integer layer, used by hit tests that look at one named layer only.
    int layer = 0;

    GameObject* parent() const { return _parent; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    GameObject* GetChild(int index) const;
    // A direct child by name, or a path of names separated by '/'.
    GameObject* FindChild(std::string_view nameOrPath) const;
    // Depth-first search of the whole subtree (excluding this object).
    GameObject* FindDescendant(std::string_view name) const;
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const GameObject& ancestor) const;

    template <class T, class... A>
    T& AddComponent(A&&... args) {
        return AddComponentWith<T>([](T&) {}, std::forward<A>(args)...);
    }
    // Constructs, lets `init` set fields, and only then runs Awake/OnEnable, as an editor-made object would.
    template <class T, class Init, class... A>
    T& AddComponentWith(Init&& init, A&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *owned;
        AttachComponent(std::move(owned));
        init(ref);
        ComponentAdded(ref);
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components) {
            if (c->IsDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : _components) {
            if (c->IsDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree([&](const GameObject& go) {
            if (found) return false;
            if (!includeInactive && !go.activeInHierarchy()) return false;
            found = go.GetComponent<T>();
            return !found;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitSubtree([&](const GameObject& go) {
            if (!includeInactive && !go.activeInHierarchy()) return false;
            for (T* t : go.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->_parent) {
            if (T* t = g->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Pre-order walk including this object; the visitor returns false to skip an object's children.
    void VisitSubtree(const std::function<bool(const GameObject&)>& visit) const;

private:
    friend class Scene;
    friend class Behaviour;

    void AttachComponent(std::unique_ptr<Component> component);
    void ComponentAdded(Component& component);
    std::vector<std::unique_ptr<GameObject>>& SiblingList() const;
    void Activate();
    void Deactivate();
    void RecomputeActiveAfterMove();

    Scene* _scene;
    GameObject* _parent = nullptr;
    std::unique_ptr<Transform> _transform;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
};

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}

}  // namespace engine
