/*
 * Plays a list of picture pieces on one clock: Play sets the time to 0, Update moves it on, and
 * Apply poses each piece for that moment. The time is the only state, and a negative value means
 * at rest.
 */
#include "gameplay/BlockBurstEffect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"

void BlockBurstEffect::Play() {
    gameObject().SetActive(true);
    _time = 0;
    Apply(0);
}

// Without pieces this is 0, so the first Update after Play() ends the burst.
float BlockBurstEffect::Duration() const {
    float end = 0;
    for (const Piece& piece : _pieces) end = std::max(end, piece.delay + piece.duration);
    return end;
}

void BlockBurstEffect::Update() {
    if (_time < 0) return;
    _time += engine::Time::DeltaTime();
    if (_time >= Duration()) {
        // Done: the object goes dark until the next Play(), so nothing of it is left on the board.
        _time = -1;
        gameObject().SetActive(false);
        return;
    }
    Apply(_time);
}

void BlockBurstEffect::OnDisable() {
    _time = -1;
}

void BlockBurstEffect::Apply(float time) {
    for (const Piece& piece : _pieces) {
        engine::Image* image = piece.image.Get();
        if (!image) continue;
        // With delay 0.25 and duration 1, time 0.75 gives 0.5, half of the piece's life. A
        // duration of 0 gives 1, which counts as over and avoids the division.
        const float local = piece.duration > 0 ? (time - piece.delay) / piece.duration : 1.f;
        // A piece waiting for its start, or already over, is not drawn.
        const bool live = local >= 0 && local < 1;
        image->gameObject().SetActive(live);
        if (!live) continue;
        const float out = engine::EvaluateEase(engine::Ease::OutQuad, local);
        engine::Transform& t = image->transform();
        const engine::Vector2 at = engine::Vector2::Lerp(piece.from, piece.to, out);
        t.SetLocalPosition({at.x, at.y, 0});
        t.SetLocalScale(engine::Lerp(piece.startScale, piece.endScale, out));
        t.SetLocalRotationZ(piece.turn * out);
        // With fadeAt 0.5, local 0.75 gives a fade of 0.5. A fadeAt of 1 means no fading and would
        // otherwise divide by zero.
        const float fade =
            piece.fadeAt < 1 ? std::max(0.f, (local - piece.fadeAt) / (1 - piece.fadeAt)) : 0.f;
        image->color = image->color.WithAlpha(engine::Lerp(piece.startAlpha, piece.endAlpha, fade));
    }
}
