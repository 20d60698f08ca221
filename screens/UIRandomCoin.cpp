/*
 * Runs a coin's landing as a coroutine: the burst plays, the icon turns transparent, and the
 * completion event fires after the burst's duration.
 */
#include "screens/UIRandomCoin.h"

#include <cmath>

#include "engine/time/RoutineWaits.h"

void UIRandomCoin::PlayStarEffect() {
    StartCoroutine(StarEffectRoutine());
}

engine::Routine UIRandomCoin::StarEffectRoutine() {
    float seconds = 0;
    if (UIParticleBurst* effect = _starEffect.Get()) {
        effect->Play();
        seconds = effect->Duration();
    }
    if (engine::Image* icon = _icon.Get()) icon->color = engine::Color::Clear();
    // The cast drops fractions of a millisecond, so 0.4567 s waits 0.456 s; without an effect the
    // wait is 0 s.
    const int milliseconds = static_cast<int>(seconds * 1000.f);
    co_await engine::WaitForSecondsRealtime(static_cast<float>(milliseconds) / 1000.f);
    OnEffectCompleted.Invoke(this);
}

void UIRandomCoin::ResetIcon() {
    if (engine::Image* icon = _icon.Get()) icon->color = engine::Color::White();
}
