#pragma once
// The seven-day login gift: one item per day with its coin amount, a finish mark on the days already
// claimed and a highlight on the day that can be claimed now. Claiming saves the day as claimed together
// with its full amount of coins, in one write, then flies one coin per 10 from that day's picture to the
// coin counter, which counts the coins in as they land; the day's marks change when the burst has landed.
// A game that stops while the coins fly keeps both the day and its coins; when the write fails neither is
// kept and the day can be claimed again. Closing asks for an interstitial whose scene and position tell
// whether a claim was made in this visit.
//
// The backdrop's shown colour and the content's resting place are taken the first time the panel is
// enabled: taken again after the screen has been switched off and on, they would be the hidden colour and
// wherever the content happened to be.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "screens/DailyGiftConfigSO.h"
#include "screens/UIDailyGiftItem.h"
#include "screens/UIRewardCoinEmitter.h"

class SaveManager;

class UIDailyGiftPanel : public engine::Behaviour {
public:
    static constexpr float OpenSeconds = 0.5f;
    static constexpr float CloseSeconds = 0.3f;
    static constexpr float ContentOvershoot = 0.8f;
    static constexpr int CoinsPerFlyingCoin = 10;
    static constexpr const char* ClaimedAdLabel = "DailyGiftPanel";

    // Editor values.
    engine::Handle<engine::Image> _bg;
    engine::Handle<engine::GameObject> _content;
    engine::Handle<engine::Button> _claimButton;
    engine::Handle<UIRewardCoinEmitter> _coinEmitter;
    std::vector<engine::Handle<UIDailyGiftItem>> _dailyGiftItems;
    std::shared_ptr<DailyGiftConfigSO> _dailyGiftConfig;

    // Buttons.
    void OnDailyGiftClick();
    void OnClaimClick();
    void OnExitClick();

    void Open();
    void Close();
    void RefreshItems();
    bool ClaimedThisVisit() const { return _claimedThisVisit; }

    void Awake() override;
    void OnEnable() override;

private:
    void OnGiftCoinsArrived(int day);
    void OnCloseAnimationComplete();

    engine::Handle<engine::CanvasGroup> _canvasGroup;
    engine::Color _hiddenColor = engine::Color::Black().WithAlpha(0);
    engine::Color _shownColor = engine::Color::Black().WithAlpha(0.7f);
    engine::Vector3 _contentStartPosition;
    engine::Sequence _openSequence;
    engine::Sequence _closeSequence;
    engine::Handle<SaveManager> _saveManager;
    bool _claimedThisVisit = false;
    bool _restingStateTaken = false;
};
