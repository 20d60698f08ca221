/*
 * Plays the win burst on one tween sequence that is kept between wins. OnLevelWin puts the
 * background and lettering at scale 0, then restarts the sequence or, the first time, builds it. A
 * callback inside the sequence brings in the circle, and its completion runs ResetWinEffect to
 * switch the pictures off.
 */
#include "screens/UILevelWinEffect.h"

#include "engine/tween/Tweens.h"
#include "foundation/AudioManager.h"
#include "gameplay/GameManager.h"

void UILevelWinEffect::OnEnable() {
    _gameManager = &GameManager::Instance();
    if (engine::Image* text = _levelCompleteText.Get()) _savedColor = text->color;
    _savedScale = {1, 1, 1};
    _gameManager->OnLevelWin.Add(this, &UILevelWinEffect::OnLevelWin);
}

void UILevelWinEffect::OnDisable() {
    if (GameManager* game = _gameManager.Get()) game->OnLevelWin.Remove(this, &UILevelWinEffect::OnLevelWin);
}

void UILevelWinEffect::OnLevelWin() {
    engine::Image* bg = _bgLight.Get();
    engine::Image* text = _levelCompleteText.Get();
    engine::Image* circle = _circleLight.Get();
    if (bg) {
        bg->gameObject().SetActive(true);
        bg->transform().SetLocalScale(0.f);
    }
    if (UIParticleBurst* effect = _levelCompleteEffect.Get()) effect->Play();
    AudioManager::Instance().PlaySound(SoundId::LevelWin);
    if (text) {
        text->gameObject().SetActive(true);
        text->transform().SetLocalScale(0.f);
    }

    // Auto-kill is off, so a finished sequence is still active here and can be replayed without
    // building it again.
    if (_sequence.IsActive()) {
        _sequence.Restart(true);
        return;
    }
    // The timeline needs all three pictures, since its tweens hold their transforms; the sparks
    // and the sound above do not depend on them.
    if (!bg || !text || !circle) return;

    const engine::Handle<UILevelWinEffect> self(this);
    engine::Transform& b = bg->transform();
    engine::Transform& t = text->transform();
    engine::Transform& c = circle->transform();
    _sequence = engine::Tweens::NewSequence();
    // Pop runs from 0 to 0.5 s, settle from 0.5 to 1.5 s, fade from 1.5 to 2.5 s. Each scale tween
    // starts where the one before it on the same picture ends, so a longer settle needs a later
    // FadeAt. The circle, from 1.5 to 3.5 s, ends last and sets the total length.
    _sequence.Insert(0, engine::DOScale(b, 0.9f, PopSeconds))
        .InsertCallback(PopSeconds,
                        [self] {
                            if (self) self->ShowCircleLight();
                        })
        .Insert(0, engine::DOScale(t, 0.9f, PopSeconds).SetEase(engine::Ease::OutBack))
        .Insert(PopSeconds,
                engine::DOScale(t, 1.f, SettleSeconds).SetEase(engine::Ease::OutBack, SettleOvershoot))
        .Insert(PopSeconds,
                engine::DOScale(b, 1.f, SettleSeconds).SetEase(engine::Ease::OutBack, SettleOvershoot))
        .Insert(FadeAt, engine::DOScale(t, 3.f, FadeSeconds))
        .Insert(FadeAt, engine::DOScale(c, 5.f, CircleSeconds))
        .Insert(FadeAt, engine::DOScale(b, 3.f, FadeSeconds))
        .Insert(FadeAt, engine::DOFade(*text, 0, FadeSeconds))
        .Insert(FadeAt, engine::DOFade(*bg, 0, FadeSeconds))
        .SetAutoKill(false)
        .OnComplete([self] {
            if (self) self->ResetWinEffect();
        });
}

// Switched on at 0.5 s but at scale 0, so the circle is not visible until its own tween starts at
// 1.5 s.
void UILevelWinEffect::ShowCircleLight() {
    if (engine::Image* circle = _circleLight.Get()) {
        circle->gameObject().SetActive(true);
        circle->transform().SetLocalScale(0.f);
    }
}

void UILevelWinEffect::ResetWinEffect() {
    if (engine::Image* text = _levelCompleteText.Get()) {
        // The timeline leaves the lettering at scale 3 and alpha 0, so both are put back here.
        text->transform().SetLocalScale(_savedScale);
        text->color = _savedColor;
        text->gameObject().SetActive(false);
    }
    if (engine::Image* bg = _bgLight.Get()) {
        bg->transform().SetLocalScale(1.f);
        bg->color = _savedColor;
        bg->gameObject().SetActive(false);
    }
    if (engine::Image* circle = _circleLight.Get()) circle->gameObject().SetActive(false);
}
