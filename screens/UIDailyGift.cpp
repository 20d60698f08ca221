/*
 * Credits free coins first and animates afterwards, for the daily gift and for rewarded ads. A
 * daily claim flies its burst and then calls SwapToClaimed; an ad reward ends in OnVideoRewarded
 * and moves no panel. UpdateValidState puts both panels in place without animation. It and the
 * swap use the positions taken in Awake, so Awake has to run first.
 */
#include "screens/UIDailyGift.h"

#include "data/SaveManager.h"
#include "engine/tween/Tweens.h"
#include "screens/HudServices.h"
#include "screens/StoreFlow.h"
#include "services/AdManagerBase.h"

// The layout positions are read here, before any slide can move the panels; read later, they could
// be those of a half-finished slide.
void UIDailyGift::Awake() {
    if (const engine::GameObject* invalid = _invalidPanel.Get())
        _invalidPanelPosition = invalid->transform().LocalPosition();
    if (const engine::GameObject* valid = _validPanel.Get())
        _validPanelPosition = valid->transform().LocalPosition();
    // Only x changes: a valid panel resting at x = 100 hides at x = -2060.
    _validPanelHiddenPosition = _validPanelPosition - engine::Vector3{HiddenOffset, 0, 0};
}

void UIDailyGift::OnEnable() {
    _saveManager = &SaveManager::Instance();
}

SaveManager& UIDailyGift::Saves() {
    // Covers calls made before OnEnable has set the handle, or after the manager it pointed to has
    // gone.
    if (!_saveManager) _saveManager = &SaveManager::Instance();
    return *_saveManager;
}

void UIDailyGift::UpdateValidState() {
    // A slide still running would carry the panels off the places set here.
    _swapSequence.Kill();
    engine::GameObject* valid = _validPanel.Get();
    engine::GameObject* invalid = _invalidPanel.Get();
    const bool claimable = Saves().IsDailyGiftValid();
    if (valid)
        valid->transform().SetLocalPosition(claimable ? _validPanelPosition : _validPanelHiddenPosition);
    // Once claimed, the claimed panel takes the valid panel's place, not its own layout position.
    // These are the same places SwapToClaimed ends on.
    if (invalid)
        invalid->transform().SetLocalPosition(claimable ? _invalidPanelPosition : _validPanelPosition);
}

void UIDailyGift::OnDailyFreeCoinsClick() {
    if (_dailyBurstFlying) return;
    if (!Saves().GrantDailyFreeCoins()) return;
    UIRewardCoinEmitter* emitter = _coinEmitter.Get();
    // With no emitter there is no landing to wait for, so the panels swap straight away.
    if (!emitter) {
        SwapToClaimed();
        return;
    }
    // Raised before EmitCoin: if the callback ran within that call, raising it afterwards would
    // leave it on and block later taps.
    _dailyBurstFlying = true;
    const engine::Handle<UIDailyGift> self(this);
    emitter->EmitCoin(
        FlyingCoins,
        [self] {
            if (UIDailyGift* gift = self.Get()) {
                gift->_dailyBurstFlying = false;
                gift->SwapToClaimed();
            }
        },
        SaveManager::DailyFreeCoins);
}

void UIDailyGift::SwapToClaimed() {
    _swapSequence.Kill();
    engine::GameObject* valid = _validPanel.Get();
    engine::GameObject* invalid = _invalidPanel.Get();
    engine::Sequence swap = engine::Tweens::NewSequence();
    if (valid) {
        swap.Append(engine::DOLocalMove(valid->transform(), _validPanelHiddenPosition, SwapSeconds)
                        .SetEase(engine::Ease::InBack));
    }
    if (invalid) {
        // Insert places this slide at a fixed time: the valid panel leaves during second 0 to 1
        // and the claimed one arrives during 1 to 2. The start stays at 1 even if there is no
        // valid panel to slide out.
        swap.Insert(SwapSeconds, engine::DOLocalMove(invalid->transform(), _validPanelPosition, SwapSeconds)
                                     .SetEase(engine::Ease::OutBack));
    }
    _swapSequence = swap;
}

void UIDailyGift::OnWatchVideoFreeCoinsClick() {
    AdManagerBase* ads = HudServices::Ads();
    // With no ads manager the tap does nothing and shows no tip.
    if (!ads) return;
    const engine::Handle<UIDailyGift> self(this);
    ads->ShowRewarded(
        RewardedScene, RewardedPosition,
        [self] {
            if (UIDailyGift* gift = self.Get()) {
                gift->OnVideoRewarded();
            } else {
                SaveManager::Instance().GrantCoins(SaveManager::AdFreeCoins);  // the ad was watched
            }
        },
        [] { StoreFlow::ShowTip(StoreFlow::AdNotReadyText); },
        [] { StoreFlow::ShowTip(StoreFlow::AdSkippedText); });
}

void UIDailyGift::OnVideoRewarded() {
    if (!Saves().GrantCoins(SaveManager::AdFreeCoins)) return;
    UIRewardCoinEmitter* emitter = _coinEmitterWatchVideo.Get();
    // The coins are saved already; a burst that cannot fly now only leaves them unshown.
    if (!emitter || _videoBurstFlying) return;
    // Kept apart from the daily flag because each burst has its own emitter, so the two may fly at
    // the same time.
    _videoBurstFlying = true;
    const engine::Handle<UIDailyGift> self(this);
    emitter->EmitCoin(
        FlyingCoins,
        [self] {
            if (UIDailyGift* gift = self.Get()) gift->_videoBurstFlying = false;
        },
        SaveManager::AdFreeCoins);
}
