/*
 * Assembles the reward coin and its emitter from HudBuild parts. The emitter receives a pool whose
 * factory holds RewardCoin, so MakeRewardCoin describes the coins that the pool deals in.
 */
#include "screens/RewardCoinPrefabs.h"

#include <memory>

#include "screens/CoinFactorySO.h"
#include "screens/CoinPoolSO.h"
#include "screens/HudBuild.h"

UIRewardCoin& RewardCoinPrefabs::MakeRewardCoin(engine::Scene& scene, engine::GameObject& parent) {
    engine::GameObject& root = HudBuild::Ui(scene, parent, RewardCoinName, {72, 72});
    HudBuild::AddImage(root, "coin");
    UIParticleBurst& burst = HudBuild::MakeBurst(scene, root, "StarEffect", 6, "star", 70, 0.4f);
    return root.AddComponentWith<UIRewardCoin>([&](UIRewardCoin& coin) { coin._starEffect = &burst; });
}

UIRewardCoinEmitter& RewardCoinPrefabs::MakeEmitter(engine::Scene& scene, engine::GameObject& parent,
                                                    engine::GameObject* target, const char* name) {
    engine::GameObject& root = HudBuild::Ui(scene, parent, name, {10, 10});
    // Each call makes its own pool and factory, so emitters built here never share one. The shared
    // pointer copied into the emitter keeps the pool alive after this function returns.
    auto pool = std::make_shared<CoinPoolSO>(std::make_shared<CoinFactorySO>(&RewardCoinPrefabs::RewardCoin));
    return root.AddComponentWith<UIRewardCoinEmitter>([&](UIRewardCoinEmitter& emitter) {
        emitter._pool = pool;
        emitter._targetAnchor = target;
    });
}
