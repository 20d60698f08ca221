#pragma once
// The block's effect objects as the block prefab holds them: the ice break, the timer bomb's warning and
// explosion, and the two magnet bolts. All start hidden; the block shows them (Block.cpp) and each plays
// itself once shown.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "gameplay/Block.h"

class BlockEffectBuilder {
public:
    // The bolt pictures are this many units long at scale 1, so the block's lightning scale (240 per cell
    // of distance, less one cell) spans exactly the gap between the two magnets.
    static constexpr float LightningUnit = 94.f / 240.f;

    // Adds the effects under `block` and sets them in `pictures`.
    static void AddEffects(engine::Scene& scene, engine::GameObject& block, Block::Pictures& pictures);

private:
    static engine::GameObject& IceBreak(engine::Scene& scene, engine::GameObject& block);
    static engine::GameObject& DangerSignal(engine::Scene& scene, engine::GameObject& block);
    static engine::GameObject& Explosion(engine::Scene& scene, engine::GameObject& block);
    static engine::GameObject& Lightning(engine::Scene& scene, engine::GameObject& block, bool vertical);
};
