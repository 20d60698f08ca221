#pragma once
// One coin of the reward burst (level reward, daily gift, store): it flies to the coin counter and sparkles
// there with the coin sound. It goes back to its pool when the whole burst is over.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "screens/UIParticleBurst.h"

class UIRewardCoin : public engine::Behaviour {
public:
    // Editor value.
    engine::Handle<UIParticleBurst> _starEffect;

    void PlayStarEffect();
};
