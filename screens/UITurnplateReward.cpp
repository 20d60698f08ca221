/*
 * Shows one of three icons with its count and loops a scale tween on the icon that is current.
 * SetReward moves _currentIcon and the pulse methods read it, so the reward belongs before the
 * pulse.
 */
#include "screens/UITurnplateReward.h"

#include "engine/tween/Tweens.h"
#include "engine/util/Log.h"

void UITurnplateReward::OnEnable() {
    // Without this the first SetReward would have no previous icon to switch off.
    _currentIcon = _coinIcon;
}

engine::Handle<engine::GameObject> UITurnplateReward::IconOf(RewardType type) const {
    switch (type) {
        case RewardType::Coin:
            return _coinIcon;
        case RewardType::Rotate:
            return _rotateIcon;
        case RewardType::Refresh:
            return _refreshIcon;
    }
    return nullptr;
}

void UITurnplateReward::SetReward(RewardType type, int count) {
    const engine::Handle<engine::GameObject> icon = IconOf(type);
    if (!icon) {
        engine::Log::Warning("A prize wheel segment cannot show reward type {}", static_cast<int>(type));
        return;
    }
    // Off before on: when the type is unchanged both are the same object, and it must end up
    // active.
    if (engine::GameObject* previous = _currentIcon.Get()) previous->SetActive(false);
    icon->SetActive(true);
    _currentIcon = icon;
    if (engine::Text* text = _countText.Get()) text->text = "+" + std::to_string(count);
}

void UITurnplateReward::PlayGetRewardAnimation() {
    engine::GameObject* icon = _currentIcon.Get();
    if (!icon) return;
    // A kept sequence is bound to one icon's transform, so it is reused only for that icon; after
    // a change of icon it is killed and built anew.
    if (_rewardSequence.IsActive() && _pulsedIcon == _currentIcon) {
        _rewardSequence.Restart(true);
        return;
    }
    _rewardSequence.Kill();
    _pulsedIcon = _currentIcon;
    engine::Transform& t = icon->transform();
    _rewardSequence = engine::Tweens::NewSequence();
    _rewardSequence.Append(engine::DOScale(t, PulseScale, PulseHalfSeconds))
        .Append(engine::DOScale(t, 1.f, PulseHalfSeconds));
    _rewardSequence.SetLoops(-1).SetAutoKill(false);
}

void UITurnplateReward::StopGetRewardAnimation() {
    _rewardSequence.Pause();
    // A pause can stop the icon partway, say at 1.1, so its size is put back by hand.
    if (engine::GameObject* icon = _currentIcon.Get()) icon->transform().SetLocalScale(1);
}
