#pragma once
// The ad-removal offer. It hides itself once ad removal is owned: invisible from the first frame when the
// save says it was bought, and gone (its object switched off) on the first frame when the player record or
// the store says so, the purchase then being recorded everywhere again. A tap on an owned offer only says
// so; otherwise it buys "remove_ads" and, after the success tip, the offer's icon pops over the fade mask
// and the offer fades out.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/UIEffectMask.h"
#include "screens/UIPriceButton.h"

class UIRemoveAdsPanel : public engine::Behaviour {
public:
    // Editor values.
    engine::Handle<UIEffectMask> _effectMask;
    engine::Handle<engine::GameObject> _removeAdIcon;
    engine::Handle<UIPriceButton> _priceButton;

    void OnRemoveAdsClick();
    void OnPurchaseResult(bool success, const std::string& message);
    void HideWhenAdsRemoved();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void PlayRemovedEffect();
    std::string ProductKey() const;

    engine::Handle<engine::CanvasGroup> _canvasGroup;
};
