#pragma once
// The new-record badge as the gameplay HUD holds it: the words "NEW BEST" drawn as gold lettering over a soft
// shade, growing above the top of the board (clear of the cells where the tutorial's pieces go) before it
// flies to the best score, and the cup that shows beside the best score once it has landed.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "screens/UINewRecordEffect.h"
#include "screens/UIScoreEffectPrefab.h"

class UINewRecordEffectPrefab {
public:
    // Where the badge grows, from the board's centre: over its top rows.
    static constexpr engine::Vector2 SpawnOffset{0, 340};
    static constexpr UIScoreEffectPrefab::Lettering Look{{1.f, 0.86f, 0.3f, 1}, {0.4f, 0.16f, 0.02f, 1}, 5};

    // `target`: the best-score display the badge flies to (the effect's own object when none).
    static UINewRecordEffect& Make(engine::Scene& scene, engine::GameObject& parent,
                                   engine::GameObject* target);
};
