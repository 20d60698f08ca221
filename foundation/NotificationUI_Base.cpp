/*
 * Runs a card's life as one coroutine that awaits fade-in, wait and fade-out in turn, then
 * destroys the card's object. Each fade moves alpha and position a step per frame and ends when
 * alpha reaches its target. Alpha is read back through Alpha() every frame, so the canvas group's
 * value, when there is one, drives the loop.
 */
#include "foundation/NotificationUI_Base.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace {

float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself avoids overshoot and lets the fade loops end on exactly 0 or 1.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

engine::Vector3 MoveTowards(engine::Vector3 current, engine::Vector3 target, float maxDelta) {
    const engine::Vector3 delta = target - current;
    const float distance = delta.Magnitude();
    if (distance <= maxDelta || distance == 0) return target;
    return current + delta / distance * maxDelta;
}

}  // namespace

bool NotificationUI_Base::Approximately(float a, float b) {
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
    return std::fabs(b - a) < tolerance;
}

float NotificationUI_Base::Alpha() const {
    // The group's own value comes first; _alpha holds the last value set and takes over if the
    // group is gone.
    if (const engine::CanvasGroup* group = _canvasGroup.Get()) return group->alpha;
    return _alpha;
}

void NotificationUI_Base::SetAlpha(float alpha) {
    _alpha = alpha;
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->alpha = alpha;
}

void NotificationUI_Base::SetMessage(const std::string& /*message*/, float showTime) {
    // Each call starts another routine, and the first to finish destroys the card, so call this
    // once per card.
    StartCoroutine(ShowRoutine(showTime));
}

engine::Routine NotificationUI_Base::ShowRoutine(float showTime) {
    co_await FadeInRoutine(FadeTime);
    co_await WaitRoutine(showTime);
    co_await FadeOutRoutine(FadeTime);
    // Comes last because it destroys the object this routine belongs to.
    DestroySelf();
}

engine::Routine NotificationUI_Base::FadeInRoutine(float duration) {
    SetAlpha(0);
    transform().SetLocalPosition({0, -SlideDistance, 0});
    while (!Approximately(Alpha(), 1)) {
        const float dt = engine::Time::UnscaledDeltaTime();
        // With duration 0.5, a frame of 0.1 s adds 0.2 to alpha and moves the card 10 of its 50
        // units, so both arrive together. The duration must be above 0.
        SetAlpha(MoveTowards(Alpha(), 1, dt / duration));
        transform().SetLocalPosition(
            MoveTowards(transform().LocalPosition(), {0, 0, 0}, SlideDistance / duration * dt));
        co_await engine::NextFrame();
    }
}

engine::Routine NotificationUI_Base::WaitRoutine(float showTime) {
    co_await engine::WaitForSecondsRealtime(showTime);
}

engine::Routine NotificationUI_Base::FadeOutRoutine(float duration) {
    SetAlpha(1);
    // Puts the card exactly in place, whatever rounding the slide in left.
    transform().SetLocalPosition({0, 0, 0});
    while (!Approximately(Alpha(), 0)) {
        const float dt = engine::Time::UnscaledDeltaTime();
        SetAlpha(MoveTowards(Alpha(), 0, dt / duration));
        transform().SetLocalPosition(
            MoveTowards(transform().LocalPosition(), {0, SlideDistance, 0}, SlideDistance / duration * dt));
        co_await engine::NextFrame();
    }
}

void NotificationUI_Base::DestroySelf() {
    scene().Destroy(&gameObject());
}
