/*
 * Builds a transform's target: matched by the transform's address, guarded by its game object, and
 * unguarded when null.
 */
#include "engine/tween/TweenTarget.h"

#include "engine/core/GameObject.h"

namespace engine {

TweenTarget TweenTarget::Of(Transform* transform) {
    TweenTarget t;
    t.id = transform;
    if (transform) {
        t.guard = Handle<Object>(&transform->gameObject());
        t.guarded = true;
    }
    return t;
}

}  // namespace engine
