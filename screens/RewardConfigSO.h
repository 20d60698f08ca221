#pragma once
// The prize wheel's six rewards in segment order (segment 0 starts under the pointer, the others follow
// clockwise), as a configuration asset: assets/config/RewardConfigSO.json holds
//   {"_rewards": [{"_rewardType": "Coin", "_count": 200}, {"_rewardType": "Rotate", "_count": 1}, ...]}
// with the type by name (Coin, Rotate, Refresh) or by number (0, 1, 2).
#include <string_view>
#include <vector>

#include "engine/util/Result.h"
#include "screens/RewardSO.h"

class RewardConfigSO {
public:
    static constexpr const char* ResourcePath = "config/RewardConfigSO";
    static constexpr int SegmentCount = 6;

    RewardConfigSO();
    explicit RewardConfigSO(std::vector<RewardSO> rewards) : _rewards(std::move(rewards)) {}

    const std::vector<RewardSO>& Rewards() const { return _rewards; }

    static engine::Result<RewardConfigSO> Load(std::string_view resourcePath = ResourcePath);
    // Refuses anything but six rewards of a known type with a positive count: the wheel has six segments,
    // and a segment that cannot be shown or grants nothing would be a blank on the wheel.
    static engine::Result<RewardConfigSO> Parse(std::string_view text);
    // The asset, or the built-in rewards (with a log line) when it is missing or damaged.
    static RewardConfigSO LoadOrDefault(std::string_view resourcePath = ResourcePath);

    std::vector<RewardSO> _rewards;
};
