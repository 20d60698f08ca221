#include "gameplay/TimerBombDangerSignal.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "foundation/AudioManager.h"
#include "foundation/SoundId.h"
#include "gameplay/Block.h"
#include "gameplay/GameManager.h"

void TimerBombDangerSignal::PlayCountSound() {
    AudioManager::Instance().PlaySound(SoundId::BombCountTime);
}

void TimerBombDangerSignal::SetBomb(Block& bomb) {
    _bomb = &bomb;
}

void TimerBombDangerSignal::OnEnable() {
    // The warning starts with a pulse, so the first tick comes as it appears.
    _time = 0;
    _pulses = 0;
}

bool TimerBombDangerSignal::BombInDanger() const {
    const Block* bomb = _bomb.Get();
    return bomb && bomb->gameObject().activeInHierarchy() &&
           bomb->BlockType() == Ornath::Data::BlockType::TimerBomb &&
           bomb->Life() >= Block::TimerBombWarningLife && bomb->Life() < Block::TimerBombExplodeLife;
}

void TimerBombDangerSignal::Update() {
    if (!BombInDanger()) {
        gameObject().SetActive(false);
        return;
    }
    // Held while the game is not being played (the level lost, or waiting on the continue offer), so the
    // warning never ticks behind a menu.
    if (const GameManager* game = GameManager::Stored(); game && game->GameState() != GameState::Gameplay)
        return;
    // The animation's event at the start of each pulse.
    if (_time >= static_cast<float>(_pulses) * PulseSeconds) {
        ++_pulses;
        PlayCountSound();
    }
    Animate(std::fmod(_time, PulseSeconds) / PulseSeconds);
    _time += engine::Time::DeltaTime();
}

void TimerBombDangerSignal::Animate(float phase) {
    if (engine::Image* ring = _ring.Get()) {
        ring->transform().SetLocalScale(1.f + RingGrowth * phase);
        // Never quite gone, so the bomb reads as in danger between two pulses too.
        ring->color = ring->color.WithAlpha(1.f - 0.8f * phase);
    }
    if (engine::Image* glow = _glow.Get()) {
        // Brightest on the tick, easing down to a low ember before the next one.
        glow->color = glow->color.WithAlpha(0.35f + 0.45f * (1.f - phase) * (1.f - phase));
    }
}
