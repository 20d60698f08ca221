/*
 * Turns a loop clock into the finger's position, scale and alpha, and a second clock into the
 * mark's pulse. SetBool and OnEnable go through Apply, which starts or stops the loop only when
 * the wanted state differs from the current one. Update then advances both clocks, and Pose works
 * out the whole picture from them, so it can be called at any moment.
 */
#include "screens/TutorialHandAnimator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"

int TutorialHandAnimator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and builds, unlike std::hash.
    uint32_t hash = 2166136261u;
    for (const char c : name) {
        // Without the cast a signed char above 127 would be sign-extended and change the upper
        // bits, giving different ids on different platforms.
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void TutorialHandAnimator::SetBool(int id, bool value) {
    _bools[id] = value;
    Apply();
}

bool TutorialHandAnimator::GetBool(int id) const {
    const auto it = _bools.find(id);
    // A parameter that was never set reads as false.
    return it != _bools.end() && it->second;
}

void TutorialHandAnimator::SetPath(engine::Vector2 fromWorld, engine::Vector2 toWorld) {
    _from = fromWorld;
    _to = toWorld;
    // A new path shows at once: a running loop keeps its time and only its end points move.
    if (_animating) {
        Pose(_time);
    } else {
        Rest();
    }
}

void TutorialHandAnimator::OnEnable() {
    Apply();
}

void TutorialHandAnimator::OnDisable() {
    // The parameter itself stays set, so enabling the object again restarts the loop from zero
    // through Apply.
    _animating = false;
    Rest();
}

void TutorialHandAnimator::Apply() {
    const bool wanted = GetBool(StringToHash(IsPlayingParameter)) && isActiveAndEnabled();
    if (wanted && !_animating) {
        _animating = true;
        _time = 0;
        _markTime = 0;
        Pose(0);
    }
    if (!wanted && _animating) {
        _animating = false;
        Rest();
    }
}

void TutorialHandAnimator::Update() {
    if (!_animating) return;
    const float dt = engine::Time::DeltaTime();
    _time = std::fmod(_time + dt, LoopSeconds);
    // The mark needs its own clock: 2.5 s is not a whole number of 0.8 s pulses, so sharing _time
    // would make the pulse jump at each restart.
    _markTime = std::fmod(_markTime + dt, MarkPulseSeconds);
    Pose(_time);
}

void TutorialHandAnimator::Pose(float time) {
    using engine::EvaluateEase;
    float alpha = 0, scale = 1;
    engine::Vector2 at = _from;
    if (time < AppearEnd) {
        alpha = time / AppearEnd;
    } else if (time < PressEnd) {
        alpha = 1;
        scale =
            engine::Lerp(1.f, PressScale,
                         EvaluateEase(engine::Ease::OutQuad, (time - AppearEnd) / (PressEnd - AppearEnd)));
    } else if (time < MoveEnd) {
        alpha = 1;
        scale = PressScale;
        // For example, at 0.95 s the fraction is (0.95 - 0.45) / 1.0 = 0.5, which puts the finger
        // halfway.
        at = engine::Vector2::Lerp(
            _from, _to, EvaluateEase(engine::Ease::InOutSine, (time - PressEnd) / (MoveEnd - PressEnd)));
    } else {
        at = _to;
        scale =
            time < ReleaseEnd
                ? engine::Lerp(PressScale, 1.f,
                               EvaluateEase(engine::Ease::OutQuad, (time - MoveEnd) / (ReleaseEnd - MoveEnd)))
                : 1.f;
        // At 2.025 s alpha is 0.5; from 2.15 s to the loop's end it is 0, which hides the jump
        // back to the start.
        alpha = time < FadeStart ? 1.f
                : time < FadeEnd ? 1.f - (time - FadeStart) / (FadeEnd - FadeStart)
                                 : 0.f;
    }
    if (engine::Image* finger = _finger.Get()) {
        finger->transform().SetPosition({at.x, at.y, 0});
        finger->transform().SetLocalScale(scale);
        finger->color = finger->color.WithAlpha(alpha);
    }
    if (engine::CanvasGroup* mark = _mark.Get()) {
        const float wave = 0.5f - 0.5f * std::cos(2.f * 3.14159265f * _markTime / MarkPulseSeconds);
        mark->alpha = 0.55f + 0.45f * wave;
    }
}

void TutorialHandAnimator::Rest() {
    if (engine::Image* finger = _finger.Get()) {
        finger->transform().SetPosition({_to.x, _to.y, 0});
        finger->transform().SetLocalScale(1.f);
        finger->color = finger->color.WithAlpha(1);
    }
    if (engine::CanvasGroup* mark = _mark.Get()) mark->alpha = 1;
}
