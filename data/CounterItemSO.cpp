/*
 * Sends an item's count to whichever counter the subclass's Counter() returns; changes are worked
 * out by the saturating helpers and written back through that same reference.
 */
#include "data/CounterItemSO.h"

#include "engine/util/Saturating.h"

namespace Tovric::InventorySystem {

int CounterItemSO::GetCount() const {
    return Counter().Value();
}

void CounterItemSO::AddTo(IInventory& /*inventory*/, int amount) {
    auto& counter = Counter();
    counter.Value(engine::AddToCount(counter.Value(), amount));
}

void CounterItemSO::RemoveFrom(IInventory& /*inventory*/, int amount) {
    auto& counter = Counter();
    counter.Value(engine::SubtractFromCount(counter.Value(), amount));
}

}  // namespace Tovric::InventorySystem
