/*
 * Binds the item to the Credits counter and adds a second step to granting; removal is the
 * inherited one, which passes nothing to the reward points.
 */
#include "data/CreditsItemSO.h"

#include "data/SaveManager.h"
#include "services/RewardPointsManager.h"

namespace Tovric::InventorySystem {

Tovric::Runtime::CallbackValue<int>& CreditsItemSO::Counter() const {
    return SaveManager::Instance().Save().Credits();
}

void CreditsItemSO::AddTo(IInventory& inventory, int amount) {
    CounterItemSO::AddTo(inventory, amount);
    // The full amount is passed on, even when the counter stopped at its top.
    RewardPointsManager::Instance().AddRewardPoints(amount);
}

}  // namespace Tovric::InventorySystem
