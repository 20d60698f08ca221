#pragma once
// One coin of the bonus coin burst: it flies to the coin counter, sparkles there with its picture hidden and
// then tells its emitter it is done, so it can go back to the pool.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "screens/UIParticleBurst.h"

class UIRandomCoin : public engine::Behaviour {
public:
    // Editor values.
    engine::Handle<UIParticleBurst> _starEffect;
    engine::Handle<engine::Image> _icon;

    engine::Event<UIRandomCoin*> OnEffectCompleted;

    // Sparkle, hide the coin, and raise OnEffectCompleted once the sparkle's duration (in whole
    // milliseconds) has passed.
    void PlayStarEffect();
    void ResetIcon();

private:
    engine::Routine StarEffectRoutine();
};
