#pragma once
// The four coin packs. Each pack's coins are credited when its purchase completes (the purchases manager
// delivers them into the save before the success is heard; this panel tells it what each pack gives).
// Then the fade mask comes up and twenty coins fly from the pack's icon to the coin counter, which counts
// the pack's coins in as they land: the burst only shows what is already saved.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "screens/UIEffectMask.h"
#include "screens/UIPriceButton.h"
#include "screens/UIRewardCoinEmitter.h"

class UICoinSalePanel : public engine::Behaviour {
public:
    static constexpr int FlyingCoins = 20;
    static constexpr int CheapestCoins = 600;
    static constexpr int GoodCoins = 2000;
    static constexpr int GreatCoins = 4500;
    static constexpr int BestCoins = 18500;

    // Editor values.
    engine::Handle<engine::GameObject> _cheapestIcon;
    engine::Handle<engine::GameObject> _goodIcon;
    engine::Handle<engine::GameObject> _greatIcon;
    engine::Handle<engine::GameObject> _bestIcon;
    engine::Handle<UIRewardCoinEmitter> _coinEmitter;
    engine::Handle<UIEffectMask> _effectMask;
    engine::Handle<UIPriceButton> _cheapestButton;
    engine::Handle<UIPriceButton> _goodButton;
    engine::Handle<UIPriceButton> _greatButton;
    engine::Handle<UIPriceButton> _bestButton;

    void OnCheapestClick();
    void OnGoodClick();
    void OnGreatClick();
    void OnBestClick();

    void OnCheapestPurchased(bool success, const std::string& message);
    void OnGoodPurchased(bool success, const std::string& message);
    void OnGreatPurchased(bool success, const std::string& message);
    void OnBestPurchased(bool success, const std::string& message);

    void Awake() override;
    void Start() override;

private:
    using Handler = void (UICoinSalePanel::*)(bool, const std::string&);
    using Click = void (UICoinSalePanel::*)();

    void BindClick(const engine::Handle<UIPriceButton>& button, Click click);
    static void TellContent(const engine::Handle<UIPriceButton>& button, int coins);
    void Purchase(const engine::Handle<UIPriceButton>& button, Handler handler);
    void Purchased(bool success, const engine::Handle<engine::GameObject>& icon, int coins);
    void BuySuccess(const engine::Handle<engine::GameObject>& icon, int coins);
    void FlyCoins(const engine::Handle<engine::GameObject>& icon, int coins);
};
