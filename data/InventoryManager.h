#pragma once
// A count per item, keyed by the item's name key, kept as JSON text in the settings store under
// "KEY_INVENTORY", with starting counts from an item table. A savable: it registers with the save system
// when created, which loads it at once.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "data/IInventory.h"
#include "data/ISavable.h"
#include "data/ItemConfigTableSO.h"
#include "data/ItemSO.h"
#include "foundation/Singleton.h"

namespace Tovric::InventorySystem {

class InventoryManager : public Singleton<InventoryManager>, public ISavable, public IInventory {
public:
    static constexpr const char* SaveKey = "KEY_INVENTORY";

    // Editor value: the items and their starting counts.
    void SetItemConfigTable(std::shared_ptr<const ItemConfigTableSO> table) {
        _itemConfigTable = std::move(table);
    }

    // A missing entry starts at 0; no floor, and an entry at 0 or below stays. Sums stop at the ends of
    // int's range instead of overflowing.
    void AddItem(ItemSO& item, int amount) override;
    // Nothing for an item without an entry; an entry that reaches 0 or below is removed.
    void RemoveItem(ItemSO& item, int amount) override;
    int CountOf(const ItemSO& item) const override;

    void Save() override;
    // Every member of the stored object sets its entry; entries it does not name keep their counts. Text
    // that is not a JSON object, and members that are not integers, are ignored with a log line; a count
    // past the end of int's range reads as that end.
    void Load() override;
    // The stored text read into `itemCounts` as Load does; false, with the counts untouched, when it is
    // not a JSON object.
    static bool ReadCounts(std::string_view text, std::map<std::string, int>& itemCounts);
    bool IsSaveExists() const;

    engine::Event<ISavable&>& SaveEvent() override { return _saveEvent; }
    engine::Event<ISavable&>& LoadEvent() override { return _loadEvent; }

    const std::map<std::string, int>& ItemCounts() const { return itemCounts; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ApplyDefaultCounts();
    void RefreshAfterLoad();

    std::shared_ptr<const ItemConfigTableSO> _itemConfigTable;
    std::map<std::string, int> itemCounts;
    engine::Event<ISavable&> _saveEvent;
    engine::Event<ISavable&> _loadEvent;
    bool _waitingForSaveSystem = false;
};

}  // namespace Tovric::InventorySystem
