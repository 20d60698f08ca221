#pragma once
// The reward after a won level: slides in with the level number and the coins earned (30 for the first win
// of a level, 5 for a replay). Claiming credits the coins at once (one save write), then flies a burst of
// coins into the coin counter, fades the menu out and starts the next level; a rewarded ad claims 60
// instead, credited when the ad rewards. The burst only shows coins already saved, so a game that stops
// while they fly keeps them. When the claim cannot be saved nothing is credited and the menu stays open for
// another try. While it is open the banner gives way to a medium rectangle, and an interstitial is asked
// for, except after the first level on the player's first login day.
//
// After the last level there is no next one to start: the menu then takes the player to the level list.
//
// One claim at a time: from the first press until the next level starts every press is ignored (the coin
// burst expects one burst at a time). An ad that is not ready or is skipped gives nothing, says so in a tip
// and leaves the menu open for another try.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "screens/UIRewardCoinEmitter.h"

class GameManager;
class SaveManager;

class UILevelRewardMenu : public engine::Behaviour {
public:
    static constexpr int FirstWinCoins = 30;
    static constexpr int ReplayWinCoins = 5;
    static constexpr int AdWinCoins = 60;
    // Coins that fly for each claim (the burst is decoration; the amounts above are credited).
    static constexpr int FirstWinFlyingCoins = 10;
    static constexpr int ReplayFlyingCoins = 5;
    static constexpr int AdFlyingCoins = 20;
    static constexpr float ShowSeconds = 0.5f;
    static constexpr float CloseSeconds = 0.2f;
    static constexpr const char* AdScene = "level_complete";
    static constexpr const char* RewardedPosition = "UILevelRewardMenu_claim_x2_button";
    static constexpr const char* InterstitialPosition = "NextBtn";
    static constexpr const char* AdNotReadyText = "Ad is not ready yet, please try again later.";
    static constexpr const char* AdSkippedText = "Skip ads, lose rewards.";

    // Editor values.
    engine::Handle<engine::GameObject> _container;
    engine::Handle<UIRewardCoinEmitter> _rewardCoinEmitter;
    engine::Handle<engine::Text> _levelId;
    engine::Handle<engine::Text> _coinCount;

    // GameManager.OnLevelReward.
    void Show();
    // Buttons.
    void OnClaimClick();
    void OnAdClaimClick();

    bool IsBusy() const { return _busy; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsNewWin() const;
    int LastPlayLevelId() const;
    // Credits `coins`, then flies `flying` coins and moves on; false, with nothing credited, when the
    // claim could not be saved.
    bool Claim(int coins, int flying);
    void OnClaimCoinsArrived();
    void OnAdRewarded();
    void OnAdNotReady();
    void OnAdSkipped();
    void Close(std::function<void()> callback);
    void StartNextLevel();
    // The level list, when the level just won was the last one.
    void ShowLevelList();

    engine::Handle<GameManager> _gameManager;
    engine::Handle<SaveManager> _saveManager;
    engine::Handle<engine::CanvasGroup> _canvasGroup;
    engine::Vector3 _containerStartPosition;
    bool _startPositionTaken = false;
    bool _busy = false;
};
