#include "screens/UITurnplate.h"

#include <algorithm>
#include <cmath>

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
    if (!_rewardConfig) _rewardConfig = std::make_shared<RewardConfigSO>();
    _saveManager = &SaveManager::Instance();
}

void UITurnplate::Start() {
    LayoutRewards();
    if (engine::Button* exit = _exitButton.Get()) exit->onClick.Add(this, &UITurnplate::OnStopPulseClick);
}

void UITurnplate::OnDisable() {
    if (!_isSpinning) return;
    // Quietly: this also runs while the scene is being torn down.
    StopCoroutine(_spin);
    _isSpinning = false;
    _angleSpeed = 0;
    int index = -1;
    if (const RewardSO* reward = GetRewardAtAngle(BoardAngle(), index)) {
        if (SaveManager* save = _saveManager.Get()) save->GetReward(reward->RewardType(), reward->Count());
    }
    if (engine::GameObject* go = _goIcon.Get()) {
        engine::DOKill(go->transform());
        go->transform().SetLocalScale(1);
    }
    if (engine::Button* exit = _exitButton.Get()) exit->interactable = true;
}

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
        const engine::Vector2 turned = engine::Matrix2D::TRS({0, 0}, rotation, {1, 1}).Apply({p.x, p.y});
        t.SetLocalPosition({turned.x, turned.y, p.z});
        if (i < rewards.size()) widget->SetReward(rewards[i].RewardType(), rewards[i].Count());
    }
}

void UITurnplate::FreeDraw() {
    if (_isSpinning || !isActiveAndEnabled()) return;
    SaveManager* save = _saveManager.Get();
    if (save && save->GetDailyFreeDraw()) {
        StartSpin();
        return;
    }
    AdManagerBase* ads = HudServices::Ads();
    if (!ads) return;
    const engine::Handle<UITurnplate> self(this);
    // The failure answers leave the spin flag alone: no spin was started for this request, and one that
    // started meanwhile (a paid spin) must keep its guard.
    ads->ShowRewarded(
        RewardedScene, RewardedPosition,
        [self] {
            if (self) self->StartSpin();
        },
        [] { HudServices::ShowTip(AdNotReadyText); }, [] { HudServices::ShowTip(AdSkippedText); });
}

void UITurnplate::DrawUseCoin() {
    if (_isSpinning || !isActiveAndEnabled()) return;
    SaveManager* save = _saveManager.Get();
    if (save && save->UseCoin(CoinPrice)) {
        StartSpin();
        return;
    }
    HudServices::ShowTip(NoCoinText);
}

void UITurnplate::StartSpin() {
    if (_isSpinning || !isActiveAndEnabled()) return;
    if (engine::GameObject* go = _goIcon.Get()) {
        engine::DOKill(go->transform());
        engine::DOScale(go->transform(), 0.f, GoIconSeconds).SetEase(engine::Ease::InBack);
    }
    if (engine::Button* exit = _exitButton.Get()) exit->interactable = false;
    StopLastRewardPulse();
    const engine::Handle<UITurnplate> self(this);
    _spin = StartCoroutine(SpinRoutine([self] {
        if (self) self->OnSpinFinished();
    }));
}

engine::Routine UITurnplate::SpinRoutine(std::function<void()> onDone) {
    if (_isSpinning) co_return;
    _isSpinning = true;
    if (_angleAcceleration <= 0) {
        engine::Log::WarningOnce("UITurnplate.acceleration",
                                 "The prize wheel cannot speed up; it stops at once");
        _isSpinning = false;
        if (onDone) onDone();
        co_return;
    }
    const int turns = GameRandom::Current().Range(MinTurns, MaxTurns + 1);
    const float phaseSeconds = std::sqrt(720.f * static_cast<float>(turns) / _angleAcceleration);
    float timer = 0;
    for (;;) {
        const float dt = engine::Time::DeltaTime();
        timer += dt;
        _angleSpeed = std::min(_maxAngleSpeed, _angleSpeed + dt * _angleAcceleration);
        RotateBoard(_angleSpeed * dt);
        if (timer > phaseSeconds) break;
        co_await engine::NextFrame();
    }
    timer = 0;
    for (;;) {
        const float dt = engine::Time::DeltaTime();
        timer += dt;
        _angleSpeed = std::max(0.f, _angleSpeed - dt * _angleAcceleration);
        RotateBoard(_angleSpeed * dt);
        if (timer > phaseSeconds) break;
        co_await engine::NextFrame();
    }
    _isSpinning = false;
    if (onDone) onDone();
}

void UITurnplate::RotateBoard(float degrees) {
    engine::GameObject* board = _board.Get();
    if (!board) return;
    engine::Transform& t = board->transform();
    // Kept within one turn so the angle never loses precision over many spins.
    t.SetRotationZ(Normalized(t.RotationZ() + degrees));
}

float UITurnplate::BoardAngle() const {
    const engine::GameObject* board = _board.Get();
    return board ? Normalized(board->transform().RotationZ()) : 0.f;
}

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
        if (Within(angle, 360.f - half, 360.f)) {
            index = 0;
            return &rewards[0];
        }
    }
    return nullptr;
}

void UITurnplate::OnSpinFinished() {
    int index = -1;
    const RewardSO* reward = GetRewardAtAngle(BoardAngle(), index);
    if (reward) {
        if (SaveManager* save = _saveManager.Get()) save->GetReward(reward->RewardType(), reward->Count());
    }
    if (engine::GameObject* go = _goIcon.Get()) {
        engine::DOKill(go->transform());
        engine::DOScale(go->transform(), 1.f, GoIconSeconds).SetEase(engine::Ease::OutBack);
    }
    if (engine::Button* exit = _exitButton.Get()) exit->interactable = true;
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
