#pragma once
// What a tween animates, for kill-by-target and for ending quietly. `id` is the identity that KillTweensOf
// matches (the Transform, Image, CanvasGroup... whose value the tween writes). `guard` is the scene object
// that must still be alive for the tween to touch its value; a tween whose guard has been destroyed ends
// without running any callback.
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {

class Transform;

struct TweenTarget {
    const void* id = nullptr;
    Handle<Object> guard;
    bool guarded = false;

    TweenTarget() = default;
    // An unguarded identity (any address the caller wants to kill by later).
    static TweenTarget Id(const void* id) {
        TweenTarget t;
        t.id = id;
        return t;
    }
    static TweenTarget Of(Object* object) {
        TweenTarget t;
        t.id = object;
        t.guard = Handle<Object>(object);
        t.guarded = object != nullptr;
        return t;
    }
    // A transform lives exactly as long as its game object, so the object guards it.
    static TweenTarget Of(Transform* transform);

    bool Alive() const { return !guarded || static_cast<bool>(guard); }
};

}  // namespace engine
