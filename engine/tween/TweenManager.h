#pragma once
// The engine system that owns and drives every top-level tween, in the Tweens phase of the frame (after
// updates, routines and timers). Each tween advances by the frame's scaled delta, or by the unscaled delta
// when it was set to SetUpdate(true), so unscaled tweens run on while the time scale is 0.
//
// Tweens made during the phase (by a callback) first advance in the next frame. Killed tweens are released at
// the end of the phase; so are idle ones (paused, or complete without auto-kill) whose targets are all gone.
// At engine shutdown every tween ends quietly: no callback runs while the scene is being torn down.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Engine;

class TweenManager final : public IEngineSystem {
public:
    explicit TweenManager(Engine& engine);
    ~TweenManager() override;

    // The tween manager of the engine whose frame is running.
    static TweenManager& Current();

    void Tick(FramePhase phase, const TimeState& time) override;
    void Shutdown() override;

    // Takes ownership of a new tween and starts playing it.
    TweenHandle Add(std::shared_ptr<Tween> tween);
    Sequence NewSequence();

    // Kills (complete = true: completes first) every top-level tween whose target is `targetId`; tweens
    // inside sequences belong to their sequence and are left alone. Returns how many were killed.
    int KillTweensOf(const void* targetId, bool complete = false);
    int KillAll(bool complete = false);
    // True while an active top-level tween (playing or not) has this target.
    bool IsTweening(const void* targetId) const;

    // Active top-level tweens (idle kept ones included) and how many of them are playing.
    int ActiveCount() const;
    int PlayingCount() const;

    // Shakes draw their paths from seeds handed out in order from this one, so a run is reproducible.
    void SeedShakes(uint32_t seed) { _shakeSeed = seed; }
    uint32_t NextShakeSeed();

private:
    std::vector<std::shared_ptr<Tween>> _tweens;
    uint32_t _shakeSeed = 0x2545f491u;
    bool _shutDown = false;
};

}  // namespace engine
