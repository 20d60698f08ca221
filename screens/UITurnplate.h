#pragma once
// The prize wheel: six segments on a board that turns about z. A spin speeds the board up for T seconds
// and slows it down for T more, T = sqrt(720 R / acceleration) with R a random 4 to 6, so an uncapped spin
// covers R turns each way; a lower top speed covers fewer and leaves the board still for the end of the
// slow-down. The segment that stops under the pointer (straight up) is the prize, and it pulses until the
// next spin or the exit. One free spin per rolling 24 hours, then by rewarded ad, or any time for 80 coins.
//
// Segment i sits 60 i degrees clockwise from segment 0, so it is under the pointer when the board has
// turned 60 i degrees counter-clockwise: the board's angle picks the segment directly.
//
// The spin is decided at the tap: its turns, and so where the board stops, are drawn then, and the prize
// is saved in the same write as its stake (the 80 coins, or today's free spin); an ad spin saves its prize
// when the ad rewards. The board then turns along exactly that course to show the prize. A game closed or
// stopped mid-spin has granted that prize once, and the spin then only stops with the prize under the
// pointer. When the write fails nothing is spent or granted and the board does not turn.
//
// While a spin runs, or its ad is showing, every way to start another does nothing (and costs nothing),
// and the exit button is unusable during the spin.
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
class Save;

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
    // A spin with no stake of its own (the ad was the stake): decides it, saves its prize and shows it.
    void StartSpin();
    // The reward of the segment under the pointer at `angle` (0 to 360 degrees); bounds are inclusive and
    // the lower segment wins on a shared one. Null, with index -1, for an angle no segment covers.
    const RewardSO* GetRewardAtAngle(float angle, int& index) const;
    void LayoutRewards();

    bool IsSpinning() const { return _isSpinning; }
    // The segment the running (or last) spin stops at; -1 before the first.
    int PlannedIndex() const { return _plan.index; }
    float AngleSpeed() const { return _angleSpeed; }
    // The board's z angle, 0 to 360.
    float BoardAngle() const;
    UITurnplateReward* LastReward() const { return _lastReward.Get(); }

    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    // A spin as decided at the tap: how long each phase lasts, how far the board turns and what it wins.
    struct SpinPlan {
        float phaseSeconds = 0;
        double distance = 0;  // degrees, counter-clockwise
        float targetAngle = 0;
        int index = -1;
        const RewardSO* reward = nullptr;
    };
    SpinPlan PlanSpin() const;
    // How far the board has turned, and how fast it turns, `t` seconds into a spin of `plan`.
    double DistanceAt(const SpinPlan& plan, double t) const;
    float SpeedAt(const SpinPlan& plan, double t) const;
    // Adds the plan's prize to `save`.
    static void AddPrize(const SpinPlan& plan, ::Save& save);
    void ShowSpin(const SpinPlan& plan);
    engine::Routine SpinRoutine(SpinPlan plan, std::function<void()> onDone);
    void SetBoardAngle(float degrees);
    void OnSpinFinished();
    void OnStopPulseClick();
    void StopLastRewardPulse();

    float _angleSpeed = 0;
    bool _isSpinning = false;
    bool _awaitingAd = false;
    SpinPlan _plan;
    engine::Handle<UITurnplateReward> _lastReward;
    engine::RoutineHandle _spin;
    engine::Handle<SaveManager> _saveManager;
};
