#pragma once
// Bound to the save record's Credits; a grant also earns the same amount of reward points.
#include "data/CounterItemSO.h"

namespace Tovric::InventorySystem {

class CreditsItemSO : public CounterItemSO {
public:
    using CounterItemSO::CounterItemSO;

protected:
    Tovric::Runtime::CallbackValue<int>& Counter() const override;
    void AddTo(IInventory& inventory, int amount) override;
};

}  // namespace Tovric::InventorySystem
