#include "screens/CoinPoolSO.h"

#include <cassert>

#include "engine/util/Log.h"

IComponentFactory<UIRewardCoin>& CoinPoolSO::Factory() const {
    if (!_factory) {
        assert(false && "CoinPoolSO has no factory: set _factory to a CoinFactorySO");
        // Release builds go on with a factory without template, which makes bare coins (and says so once).
        engine::Log::WarningOnce("CoinPoolSO.NoFactory", "CoinPoolSO has no factory; coins are bare");
        if (!_bareFactory) _bareFactory = std::make_shared<CoinFactorySO>();
        return *_bareFactory;
    }
    return *_factory;
}
