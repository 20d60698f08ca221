#pragma once
// Something the player can be given (an item definition asset). The base keeps no count of its own: it
// works against an inventory that stores nothing, so granting a plain item changes no count but still
// raises Changed and writes the save, which is how screens learn of grants. Subclasses bind an item to a
// counter of the save record.
#include <string>

#include "data/EmptyInventory.h"
#include "data/IInventory.h"
#include "data/IItem.h"
#include "engine/events/Event.h"

namespace Tovric::InventorySystem {

class ItemSO : public IItem {
public:
    ItemSO() = default;
    ItemSO(std::string nameKey, std::string descriptionKey, std::string sprite, bool isUnique = false)
        : _isUnique(isUnique),
          _nameKey(std::move(nameKey)),
          _descriptionKey(std::move(descriptionKey)),
          _sprite(std::move(sprite)) {}
    ItemSO(const ItemSO&) = delete;
    ItemSO& operator=(const ItemSO&) = delete;

    bool IsUnique() const { return _isUnique; }
    const std::string& NameKey() const { return _nameKey; }
    const std::string& DescriptionKey() const { return _descriptionKey; }
    const std::string& Sprite() const { return _sprite; }
    // The display prefab's name; nothing in the game reads it.
    const std::string& Template() const { return _template; }
    void SetTemplate(std::string prefab) { _template = std::move(prefab); }

    engine::Event<> Changed;

    // A unique item is not granted while its count is above 0.
    void Add(int amount) override;
    void Remove(int amount) override;
    int GetCount() const override { return _emptyInventory.CountOf(*this); }
    void NotifyChanged() { Changed.Invoke(); }

protected:
    virtual void AddTo(IInventory& inventory, int amount) { inventory.AddItem(*this, amount); }
    virtual void RemoveFrom(IInventory& inventory, int amount) { inventory.RemoveItem(*this, amount); }

private:
    bool _isUnique = false;
    std::string _nameKey;
    std::string _descriptionKey;
    std::string _sprite;
    std::string _template;
    EmptyInventory _emptyInventory;
};

}  // namespace Tovric::InventorySystem
