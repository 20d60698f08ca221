#pragma once
// Bound to the save record's RotateCount.
#include "data/CounterItemSO.h"

namespace Tovric::InventorySystem {

class RotateItemSO : public CounterItemSO {
public:
    using CounterItemSO::CounterItemSO;

protected:
    Tovric::Runtime::CallbackValue<int>& Counter() const override;
};

}  // namespace Tovric::InventorySystem
