#pragma once
// The reward coin burst: `count` coins leave the emitter one every 0.1 s and each flies 0.2 s to the target
// anchor (normally the coin counter's icon), sparkling with the coin sound as it lands. When the last one
// has landed every coin goes back to the pool and the callback runs. A burst of 0 coins completes after the
// 0.2 s of one flight. One burst at a time per emitter; callers wait for the callback before starting the
// next one.
//
// The burst is decoration only: the caller has credited the coins before it starts (claim and coins are one
// save write). `creditShown` names those coins: a coin counter that owns the target anchor holds them back
// and counts them in share by share as the coins land, so it counts up with the burst.
//
// The coins fly under the emitter itself, from the emitter to the anchor's place, so they draw above the
// panel that started the burst (whose dark backdrop would otherwise cover them) all the way to the counter.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "screens/CoinPoolSO.h"
#include "screens/UIRewardCoin.h"

class UICoinCounter;

class UIRewardCoinEmitter : public engine::Behaviour {
public:
    static constexpr int PrewarmCount = 20;
    static constexpr float DepartureStep = 0.1f;
    static constexpr float FlightSeconds = 0.2f;

    // Editor values.
    std::shared_ptr<CoinPoolSO> _pool;
    engine::Handle<engine::GameObject> _targetAnchor;

    void EmitCoin(int count, std::function<void()> callback = {}, int creditShown = 0);

    // The coins of the latest burst (empty once it has completed).
    const std::vector<engine::Handle<UIRewardCoin>>& Coins() const { return _coins; }
    // The counter the coins fly to, if the anchor belongs to one.
    UICoinCounter* TargetCounter() const;

    void Start() override;

private:
    void CompleteBurst(const std::function<void()>& callback);

    std::vector<engine::Handle<UIRewardCoin>> _coins;
    engine::Handle<UICoinCounter> _countingCounter;
};
