#include "foundation/AnimatableUI.h"

#include <utility>

#include "engine/tween/Tweens.h"
#include "foundation/TweenPresets.h"

engine::Transform* AnimatableUI::Container() const {
    engine::GameObject* container = _container.Get();
    return container ? &container->transform() : nullptr;
}

void AnimatableUI::PlayShow(std::function<void()> onComplete) {
    Play(true, std::move(onComplete));
}

void AnimatableUI::PlayHide(std::function<void()> onComplete) {
    Play(false, std::move(onComplete));
}

void AnimatableUI::Play(bool show, std::function<void()> onComplete) {
    // Killed, not completed: the replaced animation's callback must not run.
    _sequence.Kill(false);
    _sequence = engine::Tweens::NewSequence();
    _sequence.SetTarget(static_cast<engine::Object*>(this));
    if (engine::Transform* container = Container()) {
        _sequence.Append(show ? TweenPresets::PopIn(*container) : TweenPresets::PopOut(*container));
    } else {
        // Without a container the animation still takes its time, so the caller's callback keeps its moment.
        _sequence.AppendInterval(show ? TweenPresets::ShowDuration : TweenPresets::HideDuration);
    }
    if (engine::Image* backdrop = Image()) {
        _sequence.Join(show ? TweenPresets::FadeIn(*backdrop) : TweenPresets::FadeOut(*backdrop));
    }
    _sequence.OnComplete(std::move(onComplete));
}
