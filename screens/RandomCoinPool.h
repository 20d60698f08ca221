#pragma once
// The pool of the bonus coin burst's coins; its factory is the asset in _factory.
#include <cassert>
#include <memory>

#include "foundation/ComponentPool.h"
#include "screens/RandomCoinFactorySO.h"
#include "screens/UIRandomCoin.h"

class RandomCoinPool : public ComponentPool<UIRandomCoin> {
public:
    RandomCoinPool() = default;
    explicit RandomCoinPool(std::shared_ptr<RandomCoinFactorySO> factory) : _factory(std::move(factory)) {}

    std::shared_ptr<RandomCoinFactorySO> _factory;

    IComponentFactory<UIRandomCoin>& Factory() const override;

private:
    mutable std::shared_ptr<RandomCoinFactorySO> _bareFactory;
};
