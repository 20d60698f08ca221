#pragma once
// The timer bomb's warning, shown from three moves before it goes off: a red glow over the bomb and a ring
// that pulses out of it, once a second, each pulse ticking audibly (PlayCountSound, which the warning
// animation calls at the start of every pulse).
//
// It belongs to one bomb and plays only while that bomb is on the board and counting: a bomb that leaves
// the board (cleared, dropped at a win, destroyed with the board) or goes off takes its warning with it,
// so no tick is ever heard without a bomb in danger. It holds still while the game is not being played.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

class Block;

class TimerBombDangerSignal : public engine::Behaviour {
public:
    static constexpr float PulseSeconds = 1.f;
    static constexpr float RingGrowth = 0.45f;

    // Editor values: the pulsing ring and the glow of the warning animation.
    engine::Handle<engine::Image> _ring;
    engine::Handle<engine::Image> _glow;

    void PlayCountSound();

    // The bomb this warning belongs to (its block sets it when it shows the warning).
    void SetBomb(Block& bomb);
    int Pulses() const { return _pulses; }

    void OnEnable() override;
    void Update() override;

private:
    bool BombInDanger() const;
    void Animate(float phase);

    engine::Handle<Block> _bomb;
    float _time = 0;
    int _pulses = 0;
};
