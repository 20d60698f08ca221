#include "data/CounterItemSO.h"

namespace Tovric::InventorySystem {

int CounterItemSO::GetCount() const {
    return Counter().Value();
}

void CounterItemSO::AddTo(IInventory& /*inventory*/, int amount) {
    auto& counter = Counter();
    counter.Value(counter.Value() + amount);
}

void CounterItemSO::RemoveFrom(IInventory& /*inventory*/, int amount) {
    auto& counter = Counter();
    counter.Value(counter.Value() < amount ? 0 : counter.Value() - amount);
}

}  // namespace Tovric::InventorySystem
