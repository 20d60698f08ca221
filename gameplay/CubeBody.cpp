/*
 * Steps the cube once per frame, changing the velocities first and then moving the transform by
 * the new values.
 */
#include "gameplay/CubeBody.h"

#include <numbers>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

void CubeBody::ResetMotion() {
    velocity = {};
    angularVelocity = {};
    depth = 0;
    transform().SetLocalRotationZ(0);
}

void CubeBody::Update() {
    Integrate(engine::Time::DeltaTime());
}

void CubeBody::Integrate(float dt) {
    if (dt <= 0) return;
    velocity += _gravity * dt;
    // Dividing by 1 + drag * dt slows the cube without ever reversing it, however long the frame:
    // drag 1 over 0.5 s leaves two thirds of the speed.
    if (_drag > 0) velocity = velocity * (1.f / (1.f + _drag * dt));
    if (_angularDrag > 0) angularVelocity = angularVelocity * (1.f / (1.f + _angularDrag * dt));
    engine::Transform& t = transform();
    const engine::Vector3 p = t.LocalPosition();
    t.SetLocalPosition({p.x + velocity.x * _unitsPerMeter * dt, p.y + velocity.y * _unitsPerMeter * dt, p.z});
    depth += velocity.z * dt;
    constexpr float kDegrees = 180.f / std::numbers::pi_v<float>;
    t.SetLocalRotationZ(t.LocalRotationZ() + angularVelocity.z * kDegrees * dt);
}
