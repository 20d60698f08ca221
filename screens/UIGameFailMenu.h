#pragma once
// The continue offer when no tray piece fits: continue for 100 coins or by watching a rewarded ad (both bring
// a fresh tray of placeable pieces onto the unchanged board), or give up. While it is open the banner ad
// gives way to a medium rectangle, which the panel's layout keeps clear of; the store opened over the offer
// (too few coins) hides the rectangle while it is open, and the offer shows it again once it is back on top.
// A timer-bomb loss never shows it: the loss is confirmed at once.
//
// The panel stops taking presses the moment it starts to close, so a second tap during the slide-out can
// neither pay for a second continue nor deal a second tray; the buttons' handlers check it too.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "gameplay/GameOverType.h"

class GameManager;

class UIGameFailMenu : public engine::Behaviour {
public:
    static constexpr int ContinueCoinPrice = 100;
    static constexpr float OpenSeconds = 0.8f;
    static constexpr float CloseSeconds = 0.5f;
    static constexpr const char* RewardedScene = "game_fail";
    static constexpr const char* RewardedPosition = "UIGameFailMenu";
    static constexpr const char* NoCoinText = "No Coin.";
    static constexpr const char* AdNotReadyText = "Ad is not ready yet, please try again later.";
    static constexpr const char* AdSkippedText = "Skip ads, lose rewards.";

    // Editor values.
    engine::Handle<engine::Image> _bg;
    engine::Handle<engine::GameObject> _gameFailPanelContainer;

    void OnLevelFail(GameOverType type);
    // Buttons.
    void OnUseCoinToContinueClick();
    void OnAdContinueClick();
    void OnExitLevelClick();

    void Close();
    void HideImmediately();
    // Shown and taking presses (not hidden, not closing). The buttons do nothing otherwise.
    bool IsOpen() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ContinueAfterAd();
    void SpawnPlaceablePuzzles();
    void ExitLevel();
    void RestoreBanner();
    void OnStoreMenuOpen();
    void OnStoreMenuClose();

    // The offer has the medium rectangle on screen (from its opening to its closing).
    bool _showsMREC = false;
    float _bgAlpha = 1;
    engine::Vector3 _containerStartPosition;
    engine::Handle<engine::CanvasGroup> _canvasGroup;
    engine::Handle<GameManager> _gameManager;
};
