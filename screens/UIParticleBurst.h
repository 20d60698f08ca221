#pragma once
// A burst of sparks, where the screens call for a particle effect (the goal icons' star burst, the coins'
// sparkle, the level-complete burst). The engine has no particle system, so a burst is a handful of small
// images under this object that shoot out from its centre in evenly spread directions (each turned a little
// at random), shrink and fade, all within the configured duration; at rest they are switched off. Playing
// again while a burst runs starts it over.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

class UIParticleBurst : public engine::Behaviour {
public:
    // Editor values.
    std::vector<engine::Handle<engine::Image>> _particles;
    float _duration = 0.6f;
    float _distance = 90.f;

    // How long one burst lasts, in seconds (what callers wait for).
    float Duration() const { return _duration; }
    void Play();
    bool IsPlaying() const;
    // Bursts started since the effect was made.
    int PlayCount() const { return _playCount; }

    void Awake() override;
    void OnDisable() override;

private:
    void StopAll();

    int _playCount = 0;
};
