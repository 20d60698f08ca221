#pragma once
// Bound to the save record's CoinCount.
#include "data/CounterItemSO.h"

namespace Tovric::InventorySystem {

class CoinItemSO : public CounterItemSO {
public:
    using CounterItemSO::CounterItemSO;

protected:
    Tovric::Runtime::CallbackValue<int>& Counter() const override;
};

}  // namespace Tovric::InventorySystem
