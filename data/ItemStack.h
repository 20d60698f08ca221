#pragma once
// An item with an amount, as reward tables list them; granting one calls the item's Add.
#include <memory>

#include "data/ItemSO.h"

namespace Tovric::InventorySystem {

class ItemStack {
public:
    ItemStack() = default;
    ItemStack(std::shared_ptr<ItemSO> item, int amount) : _item(std::move(item)), _amount(amount) {}

    const std::shared_ptr<ItemSO>& Item() const { return _item; }
    void Item(std::shared_ptr<ItemSO> item) { _item = std::move(item); }
    int Amount() const { return _amount; }
    void Amount(int amount) { _amount = amount; }

    void Give() const {
        if (_item) _item->Add(_amount);
    }

private:
    std::shared_ptr<ItemSO> _item;
    int _amount = 0;
};

}  // namespace Tovric::InventorySystem
