#include "screens/UICoinSalePanel.h"

#include "data/SaveManager.h"
#include "screens/StoreFlow.h"

void UICoinSalePanel::Start() {
    BindClick(_cheapestButton, &UICoinSalePanel::OnCheapestClick);
    BindClick(_goodButton, &UICoinSalePanel::OnGoodClick);
    BindClick(_greatButton, &UICoinSalePanel::OnGreatClick);
    BindClick(_bestButton, &UICoinSalePanel::OnBestClick);
}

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
    Purchase(_cheapestButton, &UICoinSalePanel::OnCheapestPurchased, CheapestCoins);
}
void UICoinSalePanel::OnGoodClick() {
    Purchase(_goodButton, &UICoinSalePanel::OnGoodPurchased, GoodCoins);
}
void UICoinSalePanel::OnGreatClick() {
    Purchase(_greatButton, &UICoinSalePanel::OnGreatPurchased, GreatCoins);
}
void UICoinSalePanel::OnBestClick() {
    Purchase(_bestButton, &UICoinSalePanel::OnBestPurchased, BestCoins);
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

void UICoinSalePanel::Purchase(const engine::Handle<UIPriceButton>& button, Handler handler, int coins) {
    const UIPriceButton* price = button.Get();
    if (!price) return;
    const engine::Handle<UICoinSalePanel> self(this);
    StoreFlow::Buy(price->ProductKey(), [self, handler, coins](bool success, const std::string& message) {
        if (UICoinSalePanel* panel = self.Get()) {
            (panel->*handler)(success, message);
        } else if (StoreFlow::Conclude(success)) {
            // Paid for with no screen left to show it: the coins still belong to the player.
            SaveManager::Instance().GetCoin(coins, true);
        }
    });
}

void UICoinSalePanel::Purchased(bool success, const engine::Handle<engine::GameObject>& icon, int coins) {
    if (StoreFlow::Conclude(success)) BuySuccess(icon, coins);
}

void UICoinSalePanel::BuySuccess(const engine::Handle<engine::GameObject>& icon, int coins) {
    UIEffectMask* mask = _effectMask.Get();
    if (!mask) {
        FlyCoins(icon, coins);
        return;
    }
    const engine::Handle<UICoinSalePanel> self(this);
    mask->FadeIn([self, icon, coins] {
        if (UICoinSalePanel* panel = self.Get()) {
            panel->FlyCoins(icon, coins);
        } else {
            SaveManager::Instance().GetCoin(coins, true);
        }
    });
}

void UICoinSalePanel::FlyCoins(const engine::Handle<engine::GameObject>& icon, int coins) {
    const engine::Handle<UIEffectMask> mask = _effectMask;
    auto credit = [mask, coins] {
        SaveManager::Instance().GetCoin(coins, true);
        if (UIEffectMask* live = mask.Get()) live->FadeOut();
    };
    UIRewardCoinEmitter* emitter = _coinEmitter.Get();
    if (!emitter) {
        credit();
        return;
    }
    if (const engine::GameObject* from = icon.Get())
        emitter->transform().SetPosition(from->transform().Position());
    emitter->EmitCoin(FlyingCoins, credit);
}
