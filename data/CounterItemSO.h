#pragma once
// The base of the items bound to one counter of the save record: adding raises the counter, removing
// lowers it; the counter stays within 0..int max either way, as every counter of the record does. The
// inventory argument is not used.
#include "data/ItemSO.h"
#include "foundation/CallbackValue.h"

namespace Tovric::InventorySystem {

class CounterItemSO : public ItemSO {
public:
    using ItemSO::ItemSO;
    int GetCount() const override;

protected:
    virtual Tovric::Runtime::CallbackValue<int>& Counter() const = 0;
    void AddTo(IInventory& inventory, int amount) override;
    void RemoveFrom(IInventory& inventory, int amount) override;
};

}  // namespace Tovric::InventorySystem
