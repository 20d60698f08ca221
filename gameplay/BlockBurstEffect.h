#pragma once
// A short burst of pictures that plays once and then switches its object off, as a particle effect of an
// editor does: each piece starts at its own time, flies from one local point to another while it grows or
// shrinks, turns and fades. The ice break and the timer bomb's explosion are such bursts.
//
// It runs in game time from Play(); switching the object off stops it, and Play() starts it over from its
// first frame.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"

class BlockBurstEffect : public engine::Behaviour {
public:
    struct Piece {
        engine::Handle<engine::Image> image;
        engine::Vector2 from, to;  // local positions under the effect's object
        float startScale = 1, endScale = 1;
        float startAlpha = 1, endAlpha = 0;
        float fadeAt = 0;  // the part of the piece's life it keeps its start alpha, before it fades
        float delay = 0, duration = 0.5f;
        float turn = 0;  // degrees turned over the piece's life
    };

    // Editor values.
    std::vector<Piece> _pieces;

    void Play();
    bool IsPlaying() const { return _time >= 0; }
    // Seconds from Play() until the last piece has faded.
    float Duration() const;

    void Update() override;
    void OnDisable() override;

private:
    void Apply(float time);

    float _time = -1;
};
