#pragma once
// One segment of the prize wheel: the icon of its reward type and "+count". The winning segment's icon
// pulses (up to 1.2 and back, each way 0.5 s) until it is told to stop.
#include <string>

#include "data/RewardType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"

class UITurnplateReward : public engine::Behaviour {
public:
    static constexpr float PulseScale = 1.2f;
    static constexpr float PulseHalfSeconds = 0.5f;

    // Editor values.
    engine::Handle<engine::GameObject> _coinIcon;
    engine::Handle<engine::GameObject> _refreshIcon;
    engine::Handle<engine::GameObject> _rotateIcon;
    engine::Handle<engine::Text> _countText;

    void SetReward(RewardType type, int count);
    void PlayGetRewardAnimation();
    void StopGetRewardAnimation();

    engine::GameObject* CurrentIcon() const { return _currentIcon.Get(); }
    bool IsPulsing() const { return _rewardSequence.IsPlaying(); }

    void OnEnable() override;

private:
    engine::Handle<engine::GameObject> IconOf(RewardType type) const;

    engine::Handle<engine::GameObject> _currentIcon;
    engine::Handle<engine::GameObject> _pulsedIcon;  // the icon the kept pulse was built on
    engine::Sequence _rewardSequence;
};
