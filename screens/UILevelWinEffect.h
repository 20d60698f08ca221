#pragma once
// The 3.5 s burst over the board when a level is won: the background light and the level-complete lettering
// pop in, a circle light widens behind them from 0.5 s, sparks burst, the win sound plays, and from 1.5 s
// everything grows and fades away; at the end the three pictures are off again and the lettering has its
// colour back. The timeline is built at the first win and replayed from its start at every later one.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "screens/UIParticleBurst.h"

class GameManager;

class UILevelWinEffect : public engine::Behaviour {
public:
    static constexpr float PopSeconds = 0.5f;
    static constexpr float SettleSeconds = 1.f;
    static constexpr float SettleOvershoot = 10.f;
    static constexpr float FadeAt = 1.5f;
    static constexpr float FadeSeconds = 1.f;
    static constexpr float CircleSeconds = 2.f;
    static constexpr float TotalSeconds = 3.5f;

    // Editor values.
    engine::Handle<engine::Image> _bgLight;
    engine::Handle<engine::Image> _circleLight;
    engine::Handle<engine::Image> _levelCompleteText;
    engine::Handle<UIParticleBurst> _levelCompleteEffect;

    void OnLevelWin();

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowCircleLight();
    void ResetWinEffect();

    engine::Handle<GameManager> _gameManager;
    engine::Color _savedColor;
    engine::Vector3 _savedScale{1, 1, 1};
    engine::Sequence _sequence;
};
