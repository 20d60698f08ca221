/*
 * Forwards to the owning GameObject, so a component must have its owner before these are called.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform& Component::transform() const { return _gameObject->transform(); }
RectTransform* Component::rectTransform() const { return _gameObject->rectTransform(); }
Scene& Component::scene() const { return _gameObject->scene(); }

}  // namespace engine
