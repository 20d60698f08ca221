#include "screens/RandomCoinPool.h"

#include "engine/util/Log.h"

IComponentFactory<UIRandomCoin>& RandomCoinPool::Factory() const {
    if (!_factory) {
        assert(false && "RandomCoinPool has no factory: set _factory to a RandomCoinFactorySO");
        // Release builds go on with a factory without template, which makes bare coins (and says so once).
        engine::Log::WarningOnce("RandomCoinPool.NoFactory", "RandomCoinPool has no factory; coins are bare");
        if (!_bareFactory) _bareFactory = std::make_shared<RandomCoinFactorySO>();
        return *_bareFactory;
    }
    return *_factory;
}
