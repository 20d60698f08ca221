#pragma once
// Weak references to tweens, with the usual chained set-up:
//     DOScale(transform, 1.f, 0.25f).SetEase(Ease::OutBack).OnComplete([] { ... });
// A handle reads inactive once its tween has been killed (finished with auto-kill, killed, or ended because
// its target was destroyed); every call on an inactive handle does nothing and every query answers false or
// zero. Copies refer to the same tween. Holding a handle never keeps a tween alive.
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/Tween.h"

namespace engine {

class Object;
class Transform;

template <class Self>
class TweenHandleBase {
public:
    using Callback = std::function<void()>;

    TweenHandleBase() = default;
    explicit TweenHandleBase(std::weak_ptr<Tween> tween) : _tween(std::move(tween)) {}

    Self& SetEase(Ease ease) {
        return Do([&](Tween& t) { t.SetEase(ease); });
    }
    Self& SetEase(Ease ease, float overshoot) {
        return Do([&](Tween& t) { t.SetEase(ease, overshoot); });
    }
    Self& SetDelay(float seconds) {
        return Do([&](Tween& t) { t.SetDelay(seconds); });
    }
    // loops: -1 for forever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Do([&](Tween& t) { t.SetLoops(loops, type); });
    }
    // true: runs on unscaled (real) time, independent of the time scale.
    Self& SetUpdate(bool unscaled) {
        return Do([&](Tween& t) { t.SetUnscaled(unscaled); });
    }
    Self& SetAutoKill(bool autoKill) {
        return Do([&](Tween& t) { t.SetAutoKill(autoKill); });
    }
    // The target that KillTweensOf matches. A scene object also becomes the tween's guard (it ends quietly
    // once the object is destroyed). A plain address, or nullptr (killed by no target), changes only the
    // identity: a shortcut's own object keeps guarding its tween.
    Self& SetTarget(Object* target) {
        return Do([&](Tween& t) { t.SetTarget(TweenTarget::Of(target)); });
    }
    Self& SetTarget(Transform* target) {
        return Do([&](Tween& t) { t.SetTarget(TweenTarget::Of(target)); });
    }
    Self& SetTarget(const void* id) {
        return Do([&](Tween& t) { t.SetTargetId(id); });
    }
    Self& SetTarget(std::nullptr_t) {
        return Do([](Tween& t) { t.SetTargetId(nullptr); });
    }
    Self& SetRelative(bool relative = true) {
        return Do([&](Tween& t) { t.SetRelative(relative); });
    }
    // Plays from the given end value to the current value (jumping to the given value at once).
    Self& From() {
        return Do([](Tween& t) { t.MakeFrom(); });
    }

    Self& OnComplete(Callback callback) {
        return Do([&](Tween& t) { t.SetOnComplete(std::move(callback)); });
    }
    Self& OnUpdate(Callback callback) {
        return Do([&](Tween& t) { t.SetOnUpdate(std::move(callback)); });
    }
    Self& OnKill(Callback callback) {
        return Do([&](Tween& t) { t.SetOnKill(std::move(callback)); });
    }
    Self& OnStepComplete(Callback callback) {
        return Do([&](Tween& t) { t.SetOnStepComplete(std::move(callback)); });
    }

    void Kill(bool complete = false) const {
        Run([&](Tween& t) { t.Kill(complete); });
    }
    void Complete() const {
        Run([](Tween& t) { t.Complete(); });
    }
    void Restart(bool includeDelay = true) const {
        Run([&](Tween& t) { t.Restart(includeDelay); });
    }
    void Pause() const {
        Run([](Tween& t) { t.Pause(); });
    }
    void Play() const {
        Run([](Tween& t) { t.Play(); });
    }
    void TogglePause() const {
        Run([](Tween& t) { t.IsPlaying() ? t.Pause() : t.Play(); });
    }

    bool IsActive() const { return Live() != nullptr; }
    bool IsPlaying() const {
        return Ask([](const Tween& t) { return t.IsPlaying(); });
    }
    bool IsComplete() const {
        return Ask([](const Tween& t) { return t.IsComplete(); });
    }
    float Duration() const {
        return Ask([](const Tween& t) { return t.Duration(); });
    }
    // Delay plus all loops (infinity for infinite loops).
    double FullDuration() const {
        return Ask([](const Tween& t) { return t.FullDuration(); });
    }
    double Elapsed() const {
        return Ask([](const Tween& t) { return t.Elapsed(); });
    }
    int CompletedLoops() const {
        return Ask([](const Tween& t) { return t.CompletedLoops(); });
    }
    explicit operator bool() const { return IsActive(); }
    // Forgets the tween (which plays on).
    void Reset() { _tween.reset(); }

    // Engine internals.
    const std::weak_ptr<Tween>& Weak() const { return _tween; }
    // The tween while it is active, else null.
    std::shared_ptr<Tween> Live() const {
        auto t = _tween.lock();
        return t && !t->IsKilled() ? t : nullptr;
    }

protected:
    template <class F>
    Self& Do(F&& f) {
        if (auto t = Live()) f(*t);
        return static_cast<Self&>(*this);
    }
    template <class F>
    void Run(F&& f) const {
        if (auto t = Live()) f(*t);
    }
    template <class F>
    auto Ask(F&& f) const -> decltype(f(std::declval<const Tween&>())) {
        if (auto t = Live()) return f(*t);
        return {};
    }

    std::weak_ptr<Tween> _tween;
};

// A handle to any tween, sequences included.
class TweenHandle : public TweenHandleBase<TweenHandle> {
public:
    using TweenHandleBase<TweenHandle>::TweenHandleBase;
    TweenHandle() = default;
    template <class S>
    TweenHandle(const TweenHandleBase<S>& other) : TweenHandleBase<TweenHandle>(other.Weak()) {}  // NOLINT
};

}  // namespace engine
