#pragma once
// The main camera's viewport rectangle, for the effects that jiggle the view. The engine draws the reference
// canvas straight into the window and has no camera object, so this behaviour plays the camera's part: its
// rectangle (x, y, width, height as fractions of the screen, (0, 0, 1, 1) at rest) offsets the object it sits
// on by x and y of the 1080 by 1920 reference canvas and scales it by width and height, so everything drawn
// below it moves as the whole picture would. The scene assembly puts it on the root of the gameplay screens.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"

class CameraViewport : public engine::Behaviour {
public:
    static constexpr engine::Rect FullView{0, 0, 1, 1};

    // The first active viewport of the running scene (what the effects call the main camera); null when the
    // screen has none, and the effects then leave the view alone.
    static CameraViewport* Main();

    engine::Rect Rect() const { return _rect; }
    void SetRect(engine::Rect rect);

    // The jiggle of a big clear or a timer-bomb blast: four 0.1 s steps, each with an OutElastic ease,
    // through
    // (-0.005, -0.005), (-0.008, 0.005), (0.005, -0.008) and back to the full view. Two jiggles may overlap;
    // both end at the full view.
    engine::Sequence Jiggle();

    void Awake() override;

private:
    engine::Rect _rect = FullView;
    engine::Vector3 _restPosition;
    engine::Vector3 _restScale{1, 1, 1};
};
