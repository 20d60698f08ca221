/*
 * Sells ad removal and takes the offer off the screen once it is owned. Start checks the save, the
 * player record and the store, and connects the price button to OnRemoveAdsClick. A purchase
 * result passes through StoreFlow's Conclude, then the grant, then the closing effect. The
 * purchase system's ad-removal event hides the panel as well, through HideWhenAdsRemoved.
 */
#include "screens/UIRemoveAdsPanel.h"

#include <vector>

#include "data/SaveManager.h"
#include "foundation/CanvasGroupExtensions.h"
#include "screens/StoreFlow.h"
#include "services/IAPManager.h"
#include "services/PlayManStore.h"
#include "services/ProductIds.h"
#include "services/PurchaseSystem.h"

void UIRemoveAdsPanel::Awake() {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
}

void UIRemoveAdsPanel::OnEnable() {
    PurchaseSystem::Instance().OnRemoveAd.Add(this, &UIRemoveAdsPanel::HideWhenAdsRemoved);
}

void UIRemoveAdsPanel::OnDisable() {
    // Uses Stored and a null check, unlike the Instance call in OnEnable, because the purchase
    // system may be gone when the panel is disabled.
    if (PurchaseSystem* purchases = PurchaseSystem::Stored())
        purchases->OnRemoveAd.Remove(this, &UIRemoveAdsPanel::HideWhenAdsRemoved);
}

void UIRemoveAdsPanel::Start() {
    // Hiding through the canvas group leaves the object active, so the rest of Start still runs.
    if (engine::CanvasGroup* group = _canvasGroup.Get())
        CanvasGroupExtensions::SetVisible(*group, !SaveManager::Instance().Save().IsBoughtRemoveAds);
    UIPriceButton* price = _priceButton.Get();
    if (engine::Button* button = price ? price->Button() : nullptr) {
        const engine::Handle<UIRemoveAdsPanel> self(this);
        button->onClick.Add(this, [self] {
            if (self) self->OnRemoveAdsClick();
        });
    }

    IAPManager& store = IAPManager::Instance();
    // The order of the tests matters: the store is asked about ownership only after it reports
    // that it is initialized.
    if (PlayManStore::Instance().IsAdRemoved() ||
        (store.IsInitialized() && store.IsBought(ProductIds::RemoveAds))) {
        StoreFlow::GrantAdRemoval();
        gameObject().SetActive(false);
    }
}

void UIRemoveAdsPanel::HideWhenAdsRemoved() {
    if (engine::CanvasGroup* group = _canvasGroup.Get()) CanvasGroupExtensions::SetVisible(*group, false);
}

void UIRemoveAdsPanel::OnRemoveAdsClick() {
    if (IAPManager::Instance().IsBought(ProductIds::RemoveAds)) {
        StoreFlow::ShowTip(StoreFlow::AlreadyNoAdsText);
        return;
    }
    const engine::Handle<UIRemoveAdsPanel> self(this);
    // The answer can arrive after the panel is destroyed. The purchase is then still concluded and
    // granted here, and only the effect is left out.
    StoreFlow::Buy(ProductKey(), [self](bool success, const std::string& message) {
        if (UIRemoveAdsPanel* panel = self.Get()) {
            panel->OnPurchaseResult(success, message);
        } else if (StoreFlow::Conclude(success)) {
            StoreFlow::GrantAdRemoval();
        }
    });
}

std::string UIRemoveAdsPanel::ProductKey() const {
    const UIPriceButton* price = _priceButton.Get();
    // An unset price button or an empty key falls back to the ad-removal product, so Buy gets a
    // key either way.
    return price && !price->ProductKey().empty() ? price->ProductKey() : std::string(ProductIds::RemoveAds);
}

void UIRemoveAdsPanel::OnPurchaseResult(bool success, const std::string& /*message*/) {
    if (!StoreFlow::Conclude(success)) return;
    StoreFlow::GrantAdRemoval();
    PlayRemovedEffect();
}

void UIRemoveAdsPanel::PlayRemovedEffect() {
    UIEffectMask* mask = _effectMask.Get();
    engine::GameObject* icon = _removeAdIcon.Get();
    // Without a mask or an icon this handle stays empty, and the later steps run with no picture
    // to pop.
    const engine::Handle<engine::GameObject> copy(
        mask && icon ? &StoreFlow::CopyIcon(*icon, mask->gameObject()) : nullptr);
    const engine::Handle<engine::CanvasGroup> group = _canvasGroup;
    const engine::Handle<UIEffectMask> maskHandle(mask);
    // Captures handles by value rather than the panel, since it may run after this method has
    // returned and the panel has gone.
    auto pop = [copy, group, maskHandle] {
        std::vector<engine::GameObject*> copies;
        if (engine::GameObject* live = copy.Get()) copies.push_back(live);
        StoreFlow::PopIcons(copies, copy.Get()).OnComplete([copy, group, maskHandle] {
            // The copy was made only for this effect, so it is destroyed here; the original icon
            // stays with the offer.
            if (engine::GameObject* live = copy.Get()) live->scene().Destroy(live);
            if (engine::CanvasGroup* offer = group.Get()) CanvasGroupExtensions::FadeVisible(*offer, false);
            if (UIEffectMask* live = maskHandle.Get()) live->FadeOut();
        });
    };
    if (mask) {
        // The pop waits for the mask's fade-in; without a mask it starts at once.
        mask->FadeIn(pop);
    } else {
        pop();
    }
}
