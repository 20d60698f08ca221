#pragma once
// The shake of a HUD banner when something big happens (a large clear, a timer bomb going off): the banner's
// own rotation tweens are killed and its angle zeroed, then it shakes about z for 1 s (strength 10 degrees,
// vibrato 10, randomness 2, fading out) while the main view jiggles (CameraViewport::Jiggle).
#include "engine/core/Transform.h"

class CameraViewport;

class ScreenShake {
public:
    static constexpr float Seconds = 1.f;
    static constexpr float StrengthDegrees = 10.f;
    static constexpr int Vibrato = 10;
    static constexpr float Randomness = 2.f;

    // `view` may be null (no main view: only the banner shakes).
    static void Play(engine::Transform& banner, CameraViewport* view);
};
