/*
 * Something that can be granted, taken away and counted, wherever the count is kept.
 */
#pragma once

namespace Tovric::InventorySystem {

class IItem {
public:
    virtual ~IItem() = default;
    virtual void Add(int amount) = 0;
    virtual void Remove(int amount) = 0;
    virtual int GetCount() const = 0;
};

}  // namespace Tovric::InventorySystem
