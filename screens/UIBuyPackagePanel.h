#pragma once
// The booster package offer: coins, refreshes and rotations for one purchase. After the store confirms,
// copies of the offer's icons pop over the fade mask while ten coins fly to the coin counter; the content
// is credited when that burst ends (the burst credits even if the store goes away meanwhile).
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

    void Start() override;

private:
    struct Content {
        int coins = 0;
        int refreshes = 0;
        int rotations = 0;
    };
    void PlayRewardEffect();
    static void GrantPackage(Content content);
    Content PackageContent() const { return {_coinCount, _refreshCount, _rotateCount}; }
};
