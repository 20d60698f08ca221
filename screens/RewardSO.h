#pragma once
// One segment of the prize wheel: what it grants and how many.
#include "data/RewardType.h"

class RewardSO {
public:
    RewardSO() = default;
    RewardSO(::RewardType type, int count) : _rewardType(type), _count(count) {}

    ::RewardType RewardType() const { return _rewardType; }
    int Count() const { return _count; }

    ::RewardType _rewardType = ::RewardType::Coin;
    int _count = 0;
};
