#pragma once
// The reward coin burst: `count` coins leave the emitter one every 0.1 s and each flies 0.2 s to the target
// anchor (normally the coin counter's icon), sparkling with the coin sound as it lands. When the last one
// has landed every coin goes back to the pool and the callback runs. The burst is decoration only: the
// caller credits the coins in the callback. A burst of 0 coins completes after the 0.2 s of one flight.
// One burst at a time per emitter; callers wait for the callback before starting the next one.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "screens/CoinPoolSO.h"
#include "screens/UIRewardCoin.h"

class UIRewardCoinEmitter : public engine::Behaviour {
public:
    static constexpr int PrewarmCount = 20;
    static constexpr float DepartureStep = 0.1f;
    static constexpr float FlightSeconds = 0.2f;

    // Editor values.
    std::shared_ptr<CoinPoolSO> _pool;
    engine::Handle<engine::GameObject> _targetAnchor;

    void EmitCoin(int count, std::function<void()> callback = {});

    // The coins of the latest burst (empty once it has completed).
    const std::vector<engine::Handle<UIRewardCoin>>& Coins() const { return _coins; }

    void Start() override;

private:
    void CompleteBurst(const std::function<void()>& callback);

    std::vector<engine::Handle<UIRewardCoin>> _coins;
};
