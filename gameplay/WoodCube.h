#pragma once
// The small cube that jumps out of a cell when its block leaves the board, tumbles and is handed back to its
// pool five seconds later. The cube carries its own body (taken when the cube wakes up).
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/time/Routine.h"
#include "engine/util/Random.h"
#include "gameplay/CubeBody.h"

class WoodCube : public engine::Behaviour {
public:
    static constexpr float JumpSeconds = 5;

    // Raised once, JumpSeconds of game time after a jump; every subscriber is dropped right after, so a cube
    // that jumps again carries only its new subscriber.
    engine::Event<> OnJumpOutEnd;

    // The draws of the kick. The board hands its own source over; a cube left without one makes its own,
    // seeded by its id.
    void SetRandom(std::shared_ptr<engine::Random> random) { _random = std::move(random); }

    // Still and upright, then one velocity kick (x in [-3, 3], y in [8, 12], z in [-3, 0]) and one spin kick
    // (each axis in [-3, 3]); the end of the jump is announced after JumpSeconds.
    void JumpOut();
    bool IsJumping() const { return _jump.IsRunning(); }
    CubeBody* Body() const { return _rigidbody.Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine JumpOutRoutine(float seconds);
    engine::Random& RandomSource();

    engine::Handle<CubeBody> _rigidbody;
    std::shared_ptr<engine::Random> _random;
    engine::RoutineHandle _jump;
    // The jump was cut short by the cube's object going inactive (a parent hidden); it ends, and the cube
    // goes home, as soon as the cube is active again.
    bool _interrupted = false;
};
