#pragma once
// Frame time as the game reads it. The engine's loop fills one TimeState per frame; Time's static accessors
// read the current engine's state, so game code writes Time::DeltaTime() as it would anywhere else.
#include <cstdint>

namespace engine {

struct TimeState {
    float deltaTime = 0;           // scaled
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    double time = 0;               // scaled seconds since start
    double unscaledTime = 0;       // real seconds since start (frame-based)
    uint64_t frameCount = 0;
    float maximumDeltaTime = 1.f / 3.f;  // caps a single long frame, as engines usually do
};

class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static double TimeSinceStart();
    static double RealtimeSinceStartup();
    static double UnscaledTime() { return RealtimeSinceStartup(); }
    static uint64_t FrameCount();
};

}  // namespace engine
