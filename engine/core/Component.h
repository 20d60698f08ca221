#pragma once
// A component is owned by exactly one GameObject and lives as long as it does (or until destroyed on its own).
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class RectTransform;
class Scene;

class Component : public Object {
public:
    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;
    RectTransform* rectTransform() const;
    Scene& scene() const;

    template <class T>
    T* GetComponent() const;

private:
    friend class GameObject;
    GameObject* _gameObject = nullptr;  // the owner; a component never outlives it
};

}  // namespace engine

// Component::GetComponent is defined with GameObject; bringing it in here keeps every user of a component able
// to call it without knowing where the template lives.
#include "engine/core/GameObject.h"  // IWYU pragma: export
