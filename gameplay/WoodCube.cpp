#include "gameplay/WoodCube.h"

#include "engine/core/GameObject.h"

void WoodCube::Awake() {
    _rigidbody = gameObject().GetComponent<CubeBody>();
    if (!_rigidbody) _rigidbody = &gameObject().AddComponent<CubeBody>();
}

engine::Random& WoodCube::RandomSource() {
    if (!_random) _random = std::make_shared<engine::Random>(static_cast<uint32_t>(InstanceId()));
    return *_random;
}

void WoodCube::JumpOut() {
    CubeBody* body = _rigidbody.Get();
    if (!body) return;
    body->ResetMotion();
    engine::Random& random = RandomSource();
    const float vx = random.Range(-3.f, 3.f);
    const float vy = random.Range(8.f, 12.f);
    const float vz = random.Range(-3.f, 0.f);
    body->AddVelocityChange({vx, vy, vz});
    const float ax = random.Range(-3.f, 3.f);
    const float ay = random.Range(-3.f, 3.f);
    const float az = random.Range(-3.f, 3.f);
    body->AddAngularVelocityChange({ax, ay, az});
    // A cube asked to jump again mid-flight starts its five seconds over.
    if (_jump.IsRunning()) StopCoroutine(_jump);
    _interrupted = false;
    _jump = StartCoroutine(JumpOutRoutine(JumpSeconds));
}

void WoodCube::OnDisable() {
    // Deactivation stops the routine; remember that a jump was under way so it is not left hanging.
    _interrupted = _jump.IsRunning();
}

void WoodCube::OnEnable() {
    if (!_interrupted) return;
    _interrupted = false;
    _jump = StartCoroutine(JumpOutRoutine(0));
}

engine::Routine WoodCube::JumpOutRoutine(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    _jump = {};  // over: a release from the handler below is no interruption
    OnJumpOutEnd.Invoke();
    OnJumpOutEnd.Clear();
}
