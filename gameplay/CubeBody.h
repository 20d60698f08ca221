#pragma once
// The little physics a falling cube needs: a velocity and a spin under constant gravity, integrated on the
// cube's own transform in scaled game time. Velocities are in physics units per second and map to UI units
// through `_unitsPerMeter`; the board is flat, so depth (z) is carried along but not drawn, and of the spin
// only the turn about z shows.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class CubeBody : public engine::Behaviour {
public:
    // Template values.
    engine::Vector3 _gravity{0, -9.81f, 0};
    float _unitsPerMeter = 94;  // one board cell per physics unit
    float _drag = 0;
    float _angularDrag = 0.05f;

    engine::Vector3 velocity;
    engine::Vector3 angularVelocity;  // radians per second
    // Depth travelled; kept so a kick is complete even though the board does not show it.
    float depth = 0;

    // A kick that ignores mass, as a velocity-change force does.
    void AddVelocityChange(engine::Vector3 change) { velocity += change; }
    void AddAngularVelocityChange(engine::Vector3 change) { angularVelocity += change; }
    // Still, upright and without spin.
    void ResetMotion();

    void Update() override;
    // One step of `dt` seconds (Update passes the frame's scaled delta).
    void Integrate(float dt);
};
