/*
 * Looks up the RotateCount counter in the save manager's record on each call.
 */
#include "data/RotateItemSO.h"

#include "data/SaveManager.h"

namespace Tovric::InventorySystem {

Tovric::Runtime::CallbackValue<int>& RotateItemSO::Counter() const {
    return SaveManager::Instance().Save().RotateCount();
}

}  // namespace Tovric::InventorySystem
