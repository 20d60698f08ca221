/*
 * Changes the count through the virtual AddTo and RemoveFrom, then raises Changed and writes the
 * save, so listeners run before the write.
 */
#include "data/ItemSO.h"

#include "data/SaveManager.h"

namespace Tovric::InventorySystem {

void ItemSO::Add(int amount) {
    if (_isUnique && GetCount() > 0) return;
    AddTo(_emptyInventory, amount);
    Changed.Invoke();
    SaveManager::Instance().SaveToDisk();
}

void ItemSO::Remove(int amount) {
    RemoveFrom(_emptyInventory, amount);
    Changed.Invoke();
    SaveManager::Instance().SaveToDisk();
}

}  // namespace Tovric::InventorySystem
