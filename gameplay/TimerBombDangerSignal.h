#pragma once
// On the timer bomb's warning: the warning animation calls PlayCountSound on each tick.
#include "engine/core/Behaviour.h"

class TimerBombDangerSignal : public engine::Behaviour {
public:
    void PlayCountSound();
};
