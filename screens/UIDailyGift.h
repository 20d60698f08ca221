#pragma once
// The store's free coins: 50 coins once per 24 hours for nothing, and 50 more for every rewarded ad watched.
// The coins are credited at the tap (the daily ones with their claim time, in one write) or when the ad
// rewards; then ten coins fly to the coin counter, which counts the 50 in as they land. While the daily
// coins can be claimed the valid panel shows; once claimed, it slides out to the left when its burst has
// landed and the claimed panel slides into its place. When a write fails nothing is credited, no burst
// flies and the coins can be claimed again.
//
// A tap while this panel's own burst is still flying is ignored (one burst per emitter), and a tap once the
// daily coins are taken grants and flies nothing. An ad reward that lands while the previous ad's burst is
// flying is credited at once, without a burst of its own.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "screens/UIRewardCoinEmitter.h"

class SaveManager;

class UIDailyGift : public engine::Behaviour {
public:
    static constexpr int FlyingCoins = 10;
    static constexpr float HiddenOffset = 2160;
    static constexpr float SwapSeconds = 1;
    static constexpr const char* RewardedScene = "daily_free_coins";
    static constexpr const char* RewardedPosition = "UIStoreMenu";

    // Editor values.
    engine::Handle<engine::GameObject> _validPanel;
    engine::Handle<engine::GameObject> _invalidPanel;
    engine::Handle<UIRewardCoinEmitter> _coinEmitter;
    engine::Handle<UIRewardCoinEmitter> _coinEmitterWatchVideo;

    void UpdateValidState();
    // Buttons.
    void OnDailyFreeCoinsClick();
    void OnWatchVideoFreeCoinsClick();

    void Awake() override;
    void OnEnable() override;

private:
    void SwapToClaimed();
    void OnVideoRewarded();
    SaveManager& Saves();

    engine::Handle<SaveManager> _saveManager;
    engine::Sequence _swapSequence;
    engine::Vector3 _invalidPanelPosition;
    engine::Vector3 _validPanelPosition;
    engine::Vector3 _validPanelHiddenPosition;
    bool _dailyBurstFlying = false;
    bool _videoBurstFlying = false;
};
