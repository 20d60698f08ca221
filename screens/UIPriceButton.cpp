#include "screens/UIPriceButton.h"

#include "services/IAPManager.h"
#include "services/PurchaseSystem.h"

void UIPriceButton::Awake() {
    _button = GetComponent<engine::Button>();
}

void UIPriceButton::OnEnable() {
    // The subscription lives as long as the button; re-enabling must not pile up copies of it.
    PurchaseSystem& purchases = PurchaseSystem::Instance();
    if (!purchases.OnInitCompleted.Contains(this, &UIPriceButton::RefreshPrice))
        purchases.OnInitCompleted.Add(this, &UIPriceButton::RefreshPrice);
    // A button that first shows after the store came up would otherwise wait for the next store report.
    if (IAPManager::Instance().IsInitialized()) RefreshPrice();
}

void UIPriceButton::RefreshPrice() {
    if (engine::Text* text = _priceText.Get()) text->text = PurchaseSystem::Instance().GetPrice(_productkey);
}
