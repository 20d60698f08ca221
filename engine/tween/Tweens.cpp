/*
 * Turns plain callbacks into tweens and forwards kill and query calls to the TweenManager of the
 * current engine. It keeps no state and looks the manager up on every call, so an engine must be
 * current. Tweens made here start without a target: kill-by-target and the quiet end on
 * destruction apply only once the caller sets one through the returned handle, though KillAll
 * reaches them regardless.
 */
#include "engine/tween/Tweens.h"

#include <memory>

#include "engine/tween/SequenceTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace engine {

namespace {

// Adapts a setter that takes its value by copy to the const reference form used for ValueTween. An
// empty setter is accepted, and its writes are skipped.
template <class T>
TweenHandle MakeTo(std::function<T()> getter, std::function<void(T)> setter, T to, float duration) {
    auto tween = std::make_shared<ValueTween<T>>(
        std::move(getter),
        [set = std::move(setter)](const T& v) {
            if (set) set(v);
        },
        to, duration);
    return TweenManager::Current().Add(std::move(tween));
}

}  // namespace

TweenManager& Tweens::Manager() {
    return TweenManager::Current();
}

TweenHandle Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float to,
                       float duration) {
    return MakeTo<float>(std::move(getter), std::move(setter), to, duration);
}

TweenHandle Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 to,
                       float duration) {
    return MakeTo<Vector2>(std::move(getter), std::move(setter), to, duration);
}

TweenHandle Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to,
                       float duration) {
    return MakeTo<Vector3>(std::move(getter), std::move(setter), to, duration);
}

TweenHandle Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color to,
                       float duration) {
    return MakeTo<Color>(std::move(getter), std::move(setter), to, duration);
}

TweenHandle Tweens::To(std::function<Rect()> getter, std::function<void(Rect)> setter, Rect to,
                       float duration) {
    return MakeTo<Rect>(std::move(getter), std::move(setter), to, duration);
}

// There is nothing to read a start value from, so the getter is null and SetStartValue supplies
// `from` instead.
TweenHandle Tweens::Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
    auto tween = std::make_shared<ValueTween<float>>(
        nullptr,
        [update = std::move(onUpdate)](const float& v) {
            if (update) update(v);
        },
        to, duration);
    tween->SetStartValue(from);
    return TweenManager::Current().Add(std::move(tween));
}

// The delay is a sequence holding nothing but an interval, and the callback is its completion
// handler. If the manager has already shut down, Add ends the sequence quietly and the callback
// does not run.
TweenHandle Tweens::DelayedCall(float delay, std::function<void()> callback, bool unscaled) {
    auto sequence = std::make_shared<SequenceTween>();
    sequence->AppendInterval(delay);
    sequence->SetOnComplete(std::move(callback));
    sequence->SetUnscaled(unscaled);
    return TweenManager::Current().Add(std::move(sequence));
}

Sequence Tweens::NewSequence() {
    return TweenManager::Current().NewSequence();
}

// The conversion to Object happens before the one to void, giving the address that TweenTarget::Of
// stores. The caller needs the full class definition for this overload to be chosen; a pointer to
// a merely declared class goes to the const void* one.
int Tweens::Kill(const Object* target, bool complete) {
    return TweenManager::Current().KillTweensOf(static_cast<const void*>(target), complete);
}

int Tweens::Kill(const Transform* target, bool complete) {
    return TweenManager::Current().KillTweensOf(static_cast<const void*>(target), complete);
}

// Matches the address exactly as given; null matches nothing and returns 0.
int Tweens::Kill(const void* targetId, bool complete) {
    return TweenManager::Current().KillTweensOf(targetId, complete);
}

int Tweens::KillAll(bool complete) {
    return TweenManager::Current().KillAll(complete);
}

bool Tweens::IsTweening(const Object* target) {
    return TweenManager::Current().IsTweening(static_cast<const void*>(target));
}

bool Tweens::IsTweening(const Transform* target) {
    return TweenManager::Current().IsTweening(static_cast<const void*>(target));
}

bool Tweens::IsTweening(const void* targetId) {
    return TweenManager::Current().IsTweening(targetId);
}

}  // namespace engine
