/*
 * Looks up the RefreshCount counter in the save manager's record on each call.
 */
#include "data/RefreshItemSO.h"

#include "data/SaveManager.h"

namespace Tovric::InventorySystem {

Tovric::Runtime::CallbackValue<int>& RefreshItemSO::Counter() const {
    return SaveManager::Instance().Save().RefreshCount();
}

}  // namespace Tovric::InventorySystem
