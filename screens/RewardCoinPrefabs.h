#pragma once
// Builds the reward coin and the reward coin emitter for the screens that pay coins with a burst.
#include "engine/core/GameObject.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/core/Scene.h"
#include "screens/UIRewardCoin.h"
#include "screens/UIRewardCoinEmitter.h"

class RewardCoinPrefabs {
public:
    static constexpr const char* RewardCoinName = "UIRewardCoin";

    // The coin template: a coin picture with its sparkle.
    static UIRewardCoin& MakeRewardCoin(engine::Scene& scene, engine::GameObject& parent);
    static engine::GameObject& RewardCoin(engine::Scene& scene, engine::GameObject& parent) {
        return MakeRewardCoin(scene, parent).gameObject();
    }
    // An emitter under `parent` (at its origin) whose coins fly to `target`; a null target makes the coins
    // land on the emitter itself.
    static UIRewardCoinEmitter& MakeEmitter(engine::Scene& scene, engine::GameObject& parent,
                                            engine::GameObject* target, const char* name = "UIRewardCoinEmitter");
};
