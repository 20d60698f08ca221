#pragma once
// The pool of the reward burst's coins; its factory is the asset in _factory. The emitter sets the parent.
#include <memory>

#include "foundation/ComponentPool.h"
#include "screens/CoinFactorySO.h"
#include "screens/UIRewardCoin.h"

class CoinPoolSO : public ComponentPool<UIRewardCoin> {
public:
    CoinPoolSO() = default;
    explicit CoinPoolSO(std::shared_ptr<CoinFactorySO> factory) : _factory(std::move(factory)) {}

    std::shared_ptr<CoinFactorySO> _factory;

    IComponentFactory<UIRewardCoin>& Factory() const override;

private:
    mutable std::shared_ptr<CoinFactorySO> _bareFactory;
};
