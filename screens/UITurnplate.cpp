/*
 * Runs the prize wheel in three stages: plan the whole spin from the board's present angle, save
 * its prize together with any stake, then animate the stored plan. The free, coin and ad paths
 * differ only in how the save is made, and all meet in ShowSpin. Position and speed are computed
 * from elapsed time by formula, so the board arrives at the planned angle whatever the frame rate.
 */
#include "screens/UITurnplate.h"

#include <algorithm>
#include <cmath>

#include "data/Save.h"
#include "data/SaveManager.h"
#include "engine/core/Math.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Log.h"
#include "foundation/AudioManager.h"
#include "gameplay/GameRandom.h"
#include "screens/HudServices.h"
#include "services/AdManagerBase.h"

namespace {

// fmod keeps the sign, so -30 stays -30 and becomes 330 here, while 750 becomes 30. A tiny
// negative can round up to 360 itself, which GetRewardAtAngle accepts.
float Normalized(float degrees) {
    float angle = std::fmod(degrees, 360.f);
    if (angle < 0) angle += 360.f;
    return angle;
}

bool Within(float angle, float low, float high) {
    return angle >= low && angle <= high;
}

}  // namespace

void UITurnplate::Awake() {
    // A config assigned earlier is kept. Layout and planning use the pointer without a check, so
    // this has to come before both.
    if (!_rewardConfig) _rewardConfig = std::make_shared<RewardConfigSO>();
    _saveManager = &SaveManager::Instance();
}

void UITurnplate::Start() {
    LayoutRewards();
    if (engine::Button* exit = _exitButton.Get()) exit->onClick.Add(this, &UITurnplate::OnStopPulseClick);
}

void UITurnplate::OnDisable() {
    if (!_isSpinning) return;
    // Quietly: this also runs while the scene is being torn down. The prize is saved already; the board
    // only jumps to where the spin would have stopped.
    StopCoroutine(_spin);
    // Stopping the routine means its finish callback never runs, so the state, the icon and the
    // exit button are put back here.
    _isSpinning = false;
    _angleSpeed = 0;
    SetBoardAngle(_plan.targetAngle);
    if (engine::GameObject* go = _goIcon.Get()) {
        engine::DOKill(go->transform());
        go->transform().SetLocalScale(1);
    }
    if (engine::Button* exit = _exitButton.Get()) exit->interactable = true;
}

// Turns each widget from wherever it currently stands, so a second call would turn them all again;
// Start makes the one call. The fixed 60-degree step agrees with GetRewardAtAngle, which divides
// 360 by the number of rewards, only when there are six.
void UITurnplate::LayoutRewards() {
    const std::vector<RewardSO>& rewards = _rewardConfig->Rewards();
    if (rewards.size() != _turnplateRewards.size()) {
        engine::Log::Warning("The prize wheel has {} segments for {} rewards", _turnplateRewards.size(),
                             rewards.size());
    }
    for (size_t i = 0; i < _turnplateRewards.size(); ++i) {
        UITurnplateReward* widget = _turnplateRewards[i].Get();
        if (!widget) continue;
        const float rotation = -SegmentStep * static_cast<float>(i);
        engine::Transform& t = widget->transform();
        t.SetLocalRotationZ(rotation);
        const engine::Vector3 p = t.LocalPosition();
        // Moves the widget around the board's centre as well as tilting it: for i = 1, a widget at
        // (0, 200) goes to about (173, 100).
        const engine::Vector2 turned = engine::Matrix2D::TRS({0, 0}, rotation, {1, 1}).Apply({p.x, p.y});
        t.SetLocalPosition({turned.x, turned.y, p.z});
        if (i < rewards.size()) widget->SetReward(rewards[i].RewardType(), rewards[i].Count());
    }
}

void UITurnplate::FreeDraw() {
    if (_isSpinning || _awaitingAd || !isActiveAndEnabled()) return;
    SaveManager* save = _saveManager.Get();
    if (!save) return;
    const SpinPlan plan = PlanSpin();
    // The prize is added inside the daily grant's own write. A false result can mean the free spin
    // is used up or the write failed, and only the first goes on to the ad.
    if (save->GrantDailyFreeDraw([&plan](::Save& record) { AddPrize(plan, record); })) {
        ShowSpin(plan);
        return;
    }
    if (!save->IsGotDailyFreeDrawToday()) return;  // today's free spin is there, but its write failed
    AdManagerBase* ads = HudServices::Ads();
    if (!ads) return;
    const engine::Handle<UITurnplate> self(this);
    // Until the ad answers no other spin starts, so the ad's spin always has the wheel to itself.
    _awaitingAd = true;
    ads->ShowRewarded(
        RewardedScene, RewardedPosition,
        [self] {
            if (!self) return;
            self->_awaitingAd = false;
            // The ad spin is planned here, after the reward, rather than when the button was
            // pressed.
            self->StartSpin();
        },
        [self] {
            if (self) self->_awaitingAd = false;
            HudServices::ShowTip(AdNotReadyText);
        },
        [self] {
            if (self) self->_awaitingAd = false;
            HudServices::ShowTip(AdSkippedText);
        });
}

void UITurnplate::DrawUseCoin() {
    if (_isSpinning || _awaitingAd || !isActiveAndEnabled()) return;
    SaveManager* save = _saveManager.Get();
    if (!save || !save->CheckEnoughCoinToUse(CoinPrice)) {
        HudServices::ShowTip(NoCoinText);
        return;
    }
    const SpinPlan plan = PlanSpin();
    const bool paid = save->Grant([&plan](::Save& record) {
        // The balance is tested again on the record being written: 80 coins pass, while 79 return
        // before the record is changed. Price and prize then go into the same record.
        if (record.CoinCount().Value() < CoinPrice) return false;
        SaveManager::AddReward(record, RewardType::Coin, -CoinPrice);
        AddPrize(plan, record);
        return true;
    });
    if (paid) ShowSpin(plan);
}

void UITurnplate::StartSpin() {
    if (_isSpinning || !isActiveAndEnabled()) return;
    SaveManager* save = _saveManager.Get();
    if (!save) return;
    const SpinPlan plan = PlanSpin();
    if (save->Grant([&plan](::Save& record) {
            AddPrize(plan, record);
            return true;
        }))
        ShowSpin(plan);
}

void UITurnplate::AddPrize(const SpinPlan& plan, ::Save& save) {
    // A plan without a reward adds nothing, but its spin can still be saved and shown.
    if (plan.reward) SaveManager::AddReward(save, plan.reward->RewardType(), plan.reward->Count());
}

// Leaves the board and the stored plan untouched, so a plan whose save fails can simply be
// dropped. With no acceleration the distance is 0 and the prize is the segment already under the
// pointer.
UITurnplate::SpinPlan UITurnplate::PlanSpin() const {
    SpinPlan plan;
    if (_angleAcceleration > 0) {
        const int turns = GameRandom::Current().Range(MinTurns, MaxTurns + 1);
        // Four turns at acceleration 720 give sqrt(720 * 4 / 720) = 2 s for each phase.
        plan.phaseSeconds = std::sqrt(720.f * static_cast<float>(turns) / _angleAcceleration);
        plan.distance = DistanceAt(plan, 2.0 * plan.phaseSeconds);
    } else {
        engine::Log::WarningOnce("UITurnplate.acceleration",
                                 "The prize wheel cannot speed up; it stops at once");
    }
    // With the default speeds those 2 s phases turn the board 2400 degrees; from angle 0 that
    // leaves 240, the centre of segment 4.
    plan.targetAngle = Normalized(static_cast<float>(std::fmod(BoardAngle() + plan.distance, 360.0)));
    plan.reward = GetRewardAtAngle(plan.targetAngle, plan.index);
    return plan;
}

// Speeding up at a constant rate to the top speed (or for the whole first phase), then slowing down at the
// same rate until the board stands still.
double UITurnplate::DistanceAt(const SpinPlan& plan, double t) const {
    const double a = _angleAcceleration;
    const double phase = plan.phaseSeconds;
    if (a <= 0 || phase <= 0) return 0;
    // Time spent accelerating: 1200 / 720 is about 1.67 s, or the whole phase if the top speed is
    // not reached within it.
    const double toTop = std::clamp(static_cast<double>(_maxAngleSpeed) / a, 0.0, phase);
    const double top = a * toTop;
    const auto speedingUp = [&](double u) {
        u = std::clamp(u, 0.0, phase);
        // Quadratic up to the top speed, linear after it: at 2 s, 1000 degrees of acceleration
        // plus 400 at top speed make 1400.
        return u <= toTop ? a * u * u / 2 : a * toTop * toTop / 2 + top * (u - toTop);
    };
    if (t <= phase) return speedingUp(t);
    // Braking takes as long as accelerating did, so clamping to that time holds the distance still
    // afterwards. In the 2 s example it adds 1000 degrees and ends at about 3.67 s of the 4.
    const double w = std::clamp(t - phase, 0.0, toTop);
    return speedingUp(phase) + top * w - a * w * w / 2;
}

// The slope of DistanceAt, so both must keep the same phases: with 2 s phases it gives 720 at 1 s,
// 1200 at 2 s and 480 at 3 s.
float UITurnplate::SpeedAt(const SpinPlan& plan, double t) const {
    const double a = _angleAcceleration;
    const double phase = plan.phaseSeconds;
    if (a <= 0 || phase <= 0 || t < 0) return 0;
    const double top = a * std::clamp(static_cast<double>(_maxAngleSpeed) / a, 0.0, phase);
    const double speed = t <= phase ? std::min(a * t, top) : std::max(0.0, top - a * (t - phase));
    return static_cast<float>(speed);
}

// Call it only after the plan's prize has been saved, since nothing from here on grants anything.
// The stored plan is what OnDisable and OnSpinFinished read.
void UITurnplate::ShowSpin(const SpinPlan& plan) {
    _plan = plan;
    if (engine::GameObject* go = _goIcon.Get()) {
        engine::DOKill(go->transform());
        engine::DOScale(go->transform(), 0.f, GoIconSeconds).SetEase(engine::Ease::InBack);
    }
    if (engine::Button* exit = _exitButton.Get()) exit->interactable = false;
    StopLastRewardPulse();
    // Set before the routine starts, because a plan of zero length can clear it on the routine's
    // first step.
    _isSpinning = true;
    const engine::Handle<UITurnplate> self(this);
    _spin = StartCoroutine(SpinRoutine(plan, [self] {
        if (self) self->OnSpinFinished();
    }));
}

// Takes the plan by value, as the routine lives on after the caller's local plan is gone.
engine::Routine UITurnplate::SpinRoutine(SpinPlan plan, std::function<void()> onDone) {
    const float start = BoardAngle();
    const double end = 2.0 * plan.phaseSeconds;
    double elapsed = 0;
    for (;;) {
        elapsed += engine::Time::DeltaTime();
        if (elapsed > end) break;
        _angleSpeed = SpeedAt(plan, elapsed);
        SetBoardAngle(static_cast<float>(std::fmod(start + DistanceAt(plan, elapsed), 360.0)));
        co_await engine::NextFrame();
    }
    _angleSpeed = 0;
    // Lands on the planned angle itself, so the last frame's length cannot shift the board off the
    // saved prize.
    SetBoardAngle(plan.targetAngle);
    _isSpinning = false;
    if (onDone) onDone();
}

void UITurnplate::SetBoardAngle(float degrees) {
    engine::GameObject* board = _board.Get();
    // Kept within one turn so the angle never loses precision over many spins.
    if (board) board->transform().SetRotationZ(Normalized(degrees));
}

float UITurnplate::BoardAngle() const {
    const engine::GameObject* board = _board.Get();
    return board ? Normalized(board->transform().RotationZ()) : 0.f;
}

// With six rewards each covers 30 degrees either side of its centre, so 30 belongs to segment 0
// and 31 to segment 1.
const RewardSO* UITurnplate::GetRewardAtAngle(float angle, int& index) const {
    index = -1;
    const std::vector<RewardSO>& rewards = _rewardConfig->Rewards();
    if (rewards.empty()) return nullptr;
    const float step = 360.f / static_cast<float>(rewards.size());
    const float half = step / 2;
    for (size_t i = 0; i < rewards.size(); ++i) {
        const float centre = step * static_cast<float>(i);
        if (Within(angle, centre - half, centre + half)) {
            index = static_cast<int>(i);
            return &rewards[i];
        }
        // Segment 0 also owns the stretch before a full turn. The first pass already tests this,
        // so exactly 330 goes to segment 0 and not to 5.
        if (Within(angle, 360.f - half, 360.f)) {
            index = 0;
            return &rewards[0];
        }
    }
    return nullptr;
}

void UITurnplate::OnSpinFinished() {
    // The prize was saved with the spin's stake; the end only shows it.
    const int index = _plan.index;
    if (engine::GameObject* go = _goIcon.Get()) {
        // A very short spin can end while the icon is still shrinking, so that tween is stopped
        // before the icon grows back.
        engine::DOKill(go->transform());
        engine::DOScale(go->transform(), 1.f, GoIconSeconds).SetEase(engine::Ease::OutBack);
    }
    if (engine::Button* exit = _exitButton.Get()) exit->interactable = true;
    // An index of -1, or one beyond the widgets, starts no pulse.
    if (index >= 0 && static_cast<size_t>(index) < _turnplateRewards.size()) {
        _lastReward = _turnplateRewards[static_cast<size_t>(index)];
        if (UITurnplateReward* widget = _lastReward.Get()) widget->PlayGetRewardAnimation();
    }
    AudioManager::Instance().PlaySound(SoundId::CollectReward);
}

void UITurnplate::OnStopPulseClick() {
    StopLastRewardPulse();
}

void UITurnplate::StopLastRewardPulse() {
    if (UITurnplateReward* widget = _lastReward.Get()) widget->StopGetRewardAnimation();
}
