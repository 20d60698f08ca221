/*
 * Listens to the store's reports and to game starts, and turns both into OnInitCompleted. A report
 * may also set the ad-removal flag in the player record first, so listeners already see the
 * updated flag.
 */
#include "services/PurchaseSystem.h"

#include <fmt/format.h>

#include "foundation/DebugLogger.h"
#include "gameplay/GameManager.h"
#include "services/IAPManager.h"
#include "services/PlatformServices.h"
#include "services/PlayManStore.h"
#include "services/ProductIds.h"

std::string PurchaseSystem::GetPrice(const std::string& productId) {
    return IAPManager::Instance().GetPriceString(productId);
}

void PurchaseSystem::OnEnable() {
    IAPManager::Instance().AddInitListener(this, &PurchaseSystem::OnStoreInitResult);
    GameManager::Instance().OnGameStart.Add(this, &PurchaseSystem::HandleGameStart);
}

void PurchaseSystem::OnDisable() {
    IAPManager::Instance().RemoveInitListener(this, &PurchaseSystem::OnStoreInitResult);
    // Stored() may answer null, and then there is nothing to unsubscribe from.
    if (GameManager* manager = GameManager::Stored())
        manager->OnGameStart.Remove(this, &PurchaseSystem::HandleGameStart);
}

void PurchaseSystem::OnStoreInitResult(bool ok) {
    const Orvo::UI::DebugLogger& log = Orvo::UI::DebugLogger::Instance();
    log.Log(fmt::format("IAPCallBack:{}", ok));
    PlayManStore& record = PlayManStore::Instance();
    // An already set flag skips both the ownership query and the hiding of ads.
    if (record.IsAdRemoved()) {
        log.Log("ads already removed");
    } else if (IAPManager::Instance().IsBought(ProductIds::RemoveAds)) {
        record.SetRemoveAd(true);
        AdManagerBase& ads = *PlatformServices::Instance().adManager;
        ads.HideBanner("removeads", "removeads");
        ads.HideMREC("removeads", "removeads");
    }
    // Raised whatever ok says, and after the record has been updated.
    OnInitCompleted.Invoke();
}

void PurchaseSystem::HandleGameStart() {
    // If the store is not ready yet, its later report raises the event instead.
    if (IAPManager::Instance().IsInitialized()) OnInitCompleted.Invoke();
}
