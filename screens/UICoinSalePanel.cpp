/*
 * Takes a coin pack from its button to its burst. Awake registers what the products give and Start
 * binds the buttons; a click then runs Purchase, the pack's own handler, Purchased, BuySuccess and
 * FlyCoins in that order. The packs differ only in the button, icon and amount handed along.
 * Callbacks hold a handle to the panel, not a bare `this`, because the panel may be destroyed
 * while a purchase or a fade is under way.
 */
#include "screens/UICoinSalePanel.h"

#include "screens/StoreFlow.h"
#include "services/IAPManager.h"

void UICoinSalePanel::Awake() {
    TellContent(_cheapestButton, CheapestCoins);
    TellContent(_goodButton, GoodCoins);
    TellContent(_greatButton, GreatCoins);
    TellContent(_bestButton, BestCoins);
}

// Runs from Awake, before Start binds any click, so a purchase begun on this panel finds its
// content registered. A button left unset is skipped.
void UICoinSalePanel::TellContent(const engine::Handle<UIPriceButton>& button, int coins) {
    if (const UIPriceButton* price = button.Get())
        IAPManager::Instance().SetProductContent(price->ProductKey(), {coins, 0, 0});
}

void UICoinSalePanel::Start() {
    BindClick(_cheapestButton, &UICoinSalePanel::OnCheapestClick);
    BindClick(_goodButton, &UICoinSalePanel::OnGoodClick);
    BindClick(_greatButton, &UICoinSalePanel::OnGreatClick);
    BindClick(_bestButton, &UICoinSalePanel::OnBestClick);
}

// Taking the handler as a member pointer lets one function bind all the packs. A pack without a
// price button, or whose price button has no face, stays unbound.
void UICoinSalePanel::BindClick(const engine::Handle<UIPriceButton>& button, Click click) {
    UIPriceButton* price = button.Get();
    engine::Button* face = price ? price->Button() : nullptr;
    if (!face) return;
    const engine::Handle<UICoinSalePanel> self(this);
    face->onClick.Add(this, [self, click] {
        if (UICoinSalePanel* panel = self.Get()) (panel->*click)();
    });
}

void UICoinSalePanel::OnCheapestClick() {
    Purchase(_cheapestButton, &UICoinSalePanel::OnCheapestPurchased);
}
void UICoinSalePanel::OnGoodClick() {
    Purchase(_goodButton, &UICoinSalePanel::OnGoodPurchased);
}
void UICoinSalePanel::OnGreatClick() {
    Purchase(_greatButton, &UICoinSalePanel::OnGreatPurchased);
}
void UICoinSalePanel::OnBestClick() {
    Purchase(_bestButton, &UICoinSalePanel::OnBestPurchased);
}

void UICoinSalePanel::OnCheapestPurchased(bool success, const std::string& /*message*/) {
    Purchased(success, _cheapestIcon, CheapestCoins);
}
void UICoinSalePanel::OnGoodPurchased(bool success, const std::string& /*message*/) {
    Purchased(success, _goodIcon, GoodCoins);
}
void UICoinSalePanel::OnGreatPurchased(bool success, const std::string& /*message*/) {
    Purchased(success, _greatIcon, GreatCoins);
}
void UICoinSalePanel::OnBestPurchased(bool success, const std::string& /*message*/) {
    Purchased(success, _bestIcon, BestCoins);
}

// The product key is read from the button at the click. The result goes to the pack's handler if
// the panel still exists when it arrives.
void UICoinSalePanel::Purchase(const engine::Handle<UIPriceButton>& button, Handler handler) {
    const UIPriceButton* price = button.Get();
    if (!price) return;
    const engine::Handle<UICoinSalePanel> self(this);
    StoreFlow::Buy(price->ProductKey(), [self, handler](bool success, const std::string& message) {
        if (UICoinSalePanel* panel = self.Get()) {
            (panel->*handler)(success, message);
        } else {
            StoreFlow::Conclude(success);  // the coins are in the save already; only the burst is gone
        }
    });
}

// Conclude is told of failures as well as successes, and its return value decides whether the
// burst is played.
void UICoinSalePanel::Purchased(bool success, const engine::Handle<engine::GameObject>& icon, int coins) {
    if (StoreFlow::Conclude(success)) BuySuccess(icon, coins);
}

void UICoinSalePanel::BuySuccess(const engine::Handle<engine::GameObject>& icon, int coins) {
    UIEffectMask* mask = _effectMask.Get();
    // The burst waits for the mask to be up; with no mask there is nothing to wait for and it
    // starts at once.
    if (!mask) {
        FlyCoins(icon, coins);
        return;
    }
    const engine::Handle<UICoinSalePanel> self(this);
    mask->FadeIn([self, icon, coins] {
        if (UICoinSalePanel* panel = self.Get()) panel->FlyCoins(icon, coins);
    });
}

void UICoinSalePanel::FlyCoins(const engine::Handle<engine::GameObject>& icon, int coins) {
    const engine::Handle<UIEffectMask> mask = _effectMask;
    // Holds the mask and not the panel, so the mask still fades out if the panel is destroyed
    // during the flight.
    auto landed = [mask] {
        if (UIEffectMask* live = mask.Get()) live->FadeOut();
    };
    UIRewardCoinEmitter* emitter = _coinEmitter.Get();
    // Without an emitter no landing will ever call `landed`, so it is called here; otherwise the
    // mask would stay up.
    if (!emitter) {
        landed();
        return;
    }
    // The emitter has to be moved before it emits. If the icon is unset, the coins leave from
    // wherever the emitter already stands.
    if (const engine::GameObject* from = icon.Get())
        emitter->transform().SetPosition(from->transform().Position());
    // The first argument is how many coins are drawn, the last how many they are worth: the same
    // 20 fly for 600 as for 18500.
    emitter->EmitCoin(FlyingCoins, landed, coins);
}
