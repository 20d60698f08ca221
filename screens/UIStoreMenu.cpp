/*
 * Handles the store's back button, the restore of purchases and the refresh of the free-coins
 * panel. A restore opens a loading overlay, waits for the purchase manager's callback, then closes
 * the overlay and applies ad removal if it is owned.
 */
#include "screens/UIStoreMenu.h"

#include "foundation/AudioManager.h"
#include "foundation/LanguageManager.h"
#include "foundation/PointOutView.h"
#include "gameplay/GameManager.h"
#include "screens/StoreFlow.h"
#include "screens/UIDailyGift.h"
#include "services/IAPManager.h"
#include "services/PlayManStore.h"
#include "services/ProductIds.h"

void UIStoreMenu::Awake() {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
}

void UIStoreMenu::OnBackClick() {
    AudioManager::Instance().PlaySound(SoundId::ButtonClickClose);
    GameManager::Instance().BackFromStoreMenu();
}

void UIStoreMenu::Restore() {
    Orvo::UI::PointOutView::OpenLoadUI(
        Orvo::Language::LanguageManager::Instance().GetTextByKey(StoreFlow::LoadingText));
    // The store may be gone when the answer comes. The overlay does not belong to it, so the
    // callback closes the overlay itself in that case.
    const engine::Handle<UIStoreMenu> self(this);
    IAPManager::Instance().Restore([self] {
        if (UIStoreMenu* menu = self.Get()) {
            menu->OnRestoreFinished();
        } else {
            Orvo::UI::PointOutView::CloseLoadUI();
        }
    });
}

void UIStoreMenu::OnRestoreFinished() {
    Orvo::UI::PointOutView::CloseLoadUI();
    StoreFlow::ShowTip(StoreFlow::RestoredText);
    // Either record of ownership is enough; only when both say no does the restore end with the
    // general tip.
    if (!PlayManStore::Instance().IsAdRemoved() && !IAPManager::Instance().IsBought(ProductIds::RemoveAds))
        return;
    StoreFlow::ShowTip(StoreFlow::AdsRestoredText);
    StoreFlow::GrantAdRemoval();
    if (engine::GameObject* offer = removeadsObj.Get()) offer->SetActive(false);
}

void UIStoreMenu::UpdateContent() {
    if (UIDailyGift* gift = _dailyGiftPanel.Get()) gift->UpdateValidState();
}
