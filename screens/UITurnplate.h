#pragma once
// The prize wheel: six segments on a board that turns about z. A spin speeds the board up for T seconds
// and slows it down for T more, T = sqrt(720 R / acceleration) with R a random 4 to 6, so an uncapped spin
// covers R turns each way; a lower top speed covers fewer and leaves the board still for the end of the
// slow-down. The segment that stops under the pointer (straight up) is granted and pulses until the next
// spin or the exit. One free spin per rolling 24 hours, then by rewarded ad, or any time for 80 coins.
//
// Segment i sits 60 i degrees clockwise from segment 0, so it is under the pointer when the board has
// turned 60 i degrees counter-clockwise: the board's angle picks the segment directly.
//
// While a spin runs every way to start another does nothing (and costs nothing) and the exit button is
// unusable. Should the wheel be switched off mid-spin, the spin ends there and its reward is granted: the
// player has paid for it, and a wheel left spinning would keep the exit locked.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "screens/RewardConfigSO.h"
#include "screens/UITurnplateReward.h"

class SaveManager;

class UITurnplate : public engine::Behaviour {
public:
    static constexpr int CoinPrice = 80;
    static constexpr int MinTurns = 4;
    static constexpr int MaxTurns = 6;
    static constexpr float SegmentStep = 60;
    static constexpr float GoIconSeconds = 0.5f;
    static constexpr const char* RewardedScene = "daily_free_draw";
    static constexpr const char* RewardedPosition = "UITurnplate";
    static constexpr const char* NoCoinText = "No Coin.";
    static constexpr const char* AdNotReadyText = "Ad is not ready yet, please try again later.";
    static constexpr const char* AdSkippedText = "Skip ads, lose rewards.";

    // Editor values.
    std::shared_ptr<RewardConfigSO> _rewardConfig;
    std::vector<engine::Handle<UITurnplateReward>> _turnplateRewards;
    engine::Handle<engine::GameObject> _board;
    engine::Handle<engine::GameObject> _goIcon;
    engine::Handle<engine::Button> _exitButton;
    float _angleAcceleration = 720;  // degrees per second squared
    float _maxAngleSpeed = 1200;     // degrees per second

    void FreeDraw();
    void DrawUseCoin();
    void StartSpin();
    // The reward of the segment under the pointer at `angle` (0 to 360 degrees); bounds are inclusive and
    // the lower segment wins on a shared one. Null, with index -1, for an angle no segment covers.
    const RewardSO* GetRewardAtAngle(float angle, int& index) const;
    void LayoutRewards();

    bool IsSpinning() const { return _isSpinning; }
    float AngleSpeed() const { return _angleSpeed; }
    // The board's z angle, 0 to 360.
    float BoardAngle() const;
    UITurnplateReward* LastReward() const { return _lastReward.Get(); }

    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    engine::Routine SpinRoutine(std::function<void()> onDone);
    void RotateBoard(float degrees);
    void OnSpinFinished();
    void OnStopPulseClick();
    void StopLastRewardPulse();

    float _angleSpeed = 0;
    bool _isSpinning = false;
    engine::Handle<UITurnplateReward> _lastReward;
    engine::RoutineHandle _spin;
    engine::Handle<SaveManager> _saveManager;
};
