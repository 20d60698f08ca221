/*
 * Looks up the CoinCount counter in the save manager's record on each call.
 */
#include "data/CoinItemSO.h"

#include "data/SaveManager.h"

namespace Tovric::InventorySystem {

Tovric::Runtime::CallbackValue<int>& CoinItemSO::Counter() const {
    return SaveManager::Instance().Save().CoinCount();
}

}  // namespace Tovric::InventorySystem
