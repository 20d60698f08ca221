#pragma once
// The booster package offer: coins, refreshes and rotations for one purchase. The content is credited when
// the purchase completes (the purchases manager delivers it into the save before the success is heard;
// this panel tells it what the package holds). Then copies of the offer's icons pop over the fade mask
// while ten coins fly to the coin counter, which counts the package's coins in as they land.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "screens/UIEffectMask.h"
#include "screens/UIPriceButton.h"
#include "screens/UIRewardCoinEmitter.h"

class UIBuyPackagePanel : public engine::Behaviour {
public:
    static constexpr int FlyingCoins = 10;

    // Editor values.
    engine::Handle<UIEffectMask> _effectMask;
    engine::Handle<engine::GameObject> _coinStackIcon;
    engine::Handle<engine::GameObject> _refreshIcon;
    engine::Handle<engine::GameObject> _rotateIcon;
    engine::Handle<UIRewardCoinEmitter> _coinEmitter;
    engine::Handle<UIPriceButton> _priceButton;
    int _coinCount = 0;
    int _refreshCount = 0;
    int _rotateCount = 0;

    void OnBuyClick();
    void OnPurchaseResult(bool success, const std::string& message);

    void Awake() override;
    void Start() override;

private:
    void PlayRewardEffect();
};
