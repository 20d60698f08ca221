#pragma once
// A per-engine service ticked in fixed phases of the frame (input, routines, tweens, rendering...). Systems are
// created on first use through Engine::System<T>() and live as long as the engine.
#include "engine/time/Time.h"

namespace engine {

class Engine;

enum class FramePhase {
    FrameStart,   // main-thread queue: answers from outside services
    Input,        // pointer and input actions, UI events
    Routines,     // routines and timers (after updates)
    Tweens,
    LateWork,     // after LateUpdate
    Render,       // after the destroy flush
};

class IEngineSystem {
public:
    virtual ~IEngineSystem() = default;
    virtual void Tick(FramePhase phase, const TimeState& time) = 0;
    // Called once, before the scene goes away, so a system can drop what refers into it.
    virtual void Shutdown() {}
};

}  // namespace engine
