#pragma once
// Entry points that are not tied to one kind of object: generic getter/setter tweens, virtual tweens, delayed
// calls, sequences and kill-by-target. They act on the tween manager of the current engine. The shortcuts for
// transforms, rect transforms, graphics and canvas groups are in TweenShortcuts.h; including this header
// brings in the whole public tween API (handles, sequences, shortcuts, eases).
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenShortcuts.h"

namespace engine {

class Object;
class Transform;
class TweenManager;

class Tweens {
public:
    // Animates whatever the getter reads and the setter writes towards `to`. The getter is read once, when
    // the tween starts. Give the tween a target (SetTarget) when the setter touches a scene object, so that
    // it ends quietly once the object is gone and can be killed by target.
    static TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float to,
                          float duration);
    static TweenHandle To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 to,
                          float duration);
    static TweenHandle To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to,
                          float duration);
    static TweenHandle To(std::function<Color()> getter, std::function<void(Color)> setter, Color to,
                          float duration);
    static TweenHandle To(std::function<Rect()> getter, std::function<void(Rect)> setter, Rect to,
                          float duration);

    // A value that exists only for the callback: onUpdate receives it every frame, from `from` to `to`.
    static TweenHandle Float(float from, float to, float duration, std::function<void(float)> onUpdate);
    // Calls `callback` once after `delay` seconds of scaled time (unscaled: real time). Kill the handle to
    // cancel it.
    static TweenHandle DelayedCall(float delay, std::function<void()> callback, bool unscaled = false);

    static Sequence NewSequence();

    // Kill-by-target over all top-level tweens (see TweenManager::KillTweensOf). Pass scene objects and
    // transforms as such (the overloads take care of the identity the shortcuts use); a plain address matches
    // tweens given that address with SetTarget.
    static int Kill(const Object* target, bool complete = false);
    static int Kill(const Transform* target, bool complete = false);
    static int Kill(const void* targetId, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const Object* target);
    static bool IsTweening(const Transform* target);
    static bool IsTweening(const void* targetId);

    static TweenManager& Manager();
};

}  // namespace engine
