/*
 * The store an item adds to, removes from and asks for its count.
 */
#pragma once

namespace Tovric::InventorySystem {

// Declared only, because ItemSO.h itself includes this header.
class ItemSO;

class IInventory {
public:
    virtual ~IInventory() = default;
    virtual void AddItem(ItemSO& item, int amount) = 0;
    virtual void RemoveItem(ItemSO& item, int amount) = 0;
    virtual int CountOf(const ItemSO& item) const = 0;
};

}  // namespace Tovric::InventorySystem
