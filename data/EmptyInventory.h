#pragma once
// An inventory that keeps nothing: a plain item can be shown and granted, but no count changes.
#include "data/IInventory.h"

namespace Tovric::InventorySystem {

class EmptyInventory final : public IInventory {
public:
    void AddItem(ItemSO& /*item*/, int /*amount*/) override {}
    void RemoveItem(ItemSO& /*item*/, int /*amount*/) override {}
    int CountOf(const ItemSO& /*item*/) const override { return 0; }
};

}  // namespace Tovric::InventorySystem
