/*
 * Registers the package's content under its product key, hooks the price button and sends a click
 * through StoreFlow as a purchase. The reward effect plays only if StoreFlow::Conclude returns
 * true. It is a chain of callbacks: the mask fades in, coins and icon copies play, the copies are
 * destroyed and the mask fades out. The callbacks refer to objects by handle, because any of them
 * may be destroyed between two steps.
 */
#include "screens/UIBuyPackagePanel.h"

#include <vector>

#include "screens/StoreFlow.h"
#include "services/IAPManager.h"

void UIBuyPackagePanel::Awake() {
    // Done in Awake, before Start adds the click listener, so the content is known by the time
    // this button can start a purchase.
    if (const UIPriceButton* price = _priceButton.Get())
        IAPManager::Instance().SetProductContent(price->ProductKey(),
                                                 {_coinCount, _refreshCount, _rotateCount});
}

void UIBuyPackagePanel::Start() {
    UIPriceButton* price = _priceButton.Get();
    engine::Button* button = price ? price->Button() : nullptr;
    if (!button) return;
    const engine::Handle<UIBuyPackagePanel> self(this);
    button->onClick.Add(this, [self] {
        if (self) self->OnBuyClick();
    });
}

void UIBuyPackagePanel::OnBuyClick() {
    const UIPriceButton* price = _priceButton.Get();
    if (!price) return;
    const engine::Handle<UIBuyPackagePanel> self(this);
    StoreFlow::Buy(price->ProductKey(), [self](bool success, const std::string& message) {
        if (UIBuyPackagePanel* panel = self.Get()) {
            panel->OnPurchaseResult(success, message);
        } else {
            StoreFlow::Conclude(success);  // the content is in the save already; only the effect is gone
        }
    });
}

void UIBuyPackagePanel::OnPurchaseResult(bool success, const std::string& /*message*/) {
    if (StoreFlow::Conclude(success)) PlayRewardEffect();
}

void UIBuyPackagePanel::PlayRewardEffect() {
    UIEffectMask* mask = _effectMask.Get();
    engine::GameObject* coinStack = _coinStackIcon.Get();
    std::vector<engine::Handle<engine::GameObject>> copies;
    engine::Handle<engine::GameObject> coinCopy;
    if (mask) {
        for (engine::GameObject* icon : {_refreshIcon.Get(), _rotateIcon.Get(), coinStack}) {
            if (!icon) continue;
            engine::GameObject& copy = StoreFlow::CopyIcon(*icon, mask->gameObject());
            // The coin stack's copy is remembered separately: it places the emitter, and PopIcons
            // is told which icon it is.
            if (icon == coinStack) coinCopy = &copy;
            copies.emplace_back(&copy);
        }
    }
    const engine::Handle<UIRewardCoinEmitter> emitter = _coinEmitter;
    // Without a coin copy the emitter stays where it is and the coins start from there.
    if (UIRewardCoinEmitter* live = emitter.Get(); live && coinCopy)
        live->transform().SetPosition(coinCopy->transform().Position());

    const engine::Handle<UIEffectMask> maskHandle(mask);
    // Copied by value so that the callback never touches the panel, which may be gone when the
    // fade ends.
    const int coins = _coinCount;
    auto shown = [copies, coinCopy, emitter, maskHandle, coins] {
        if (UIRewardCoinEmitter* live = emitter.Get()) live->EmitCoin(FlyingCoins, {}, coins);
        std::vector<engine::GameObject*> popping;
        for (const engine::Handle<engine::GameObject>& copy : copies) {
            if (engine::GameObject* live = copy.Get()) popping.push_back(live);
        }
        StoreFlow::PopIcons(popping, coinCopy.Get()).OnComplete([copies, maskHandle] {
            for (const engine::Handle<engine::GameObject>& copy : copies) {
                if (engine::GameObject* live = copy.Get()) live->scene().Destroy(live);
            }
            if (UIEffectMask* live = maskHandle.Get()) live->FadeOut();
        });
    };
    if (mask) {
        mask->FadeIn(shown);
    } else {
        // With no mask there are no copies either, so this emits the coins at once and passes
        // PopIcons an empty list.
        shown();
    }
}
