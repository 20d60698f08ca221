#pragma once
// One goal of a level and its progress.
#include <nlohmann/json.hpp>

#include "gameplay/LevelEnums.h"

namespace Ornath::Data {

struct Goal {
    GoalType Type = GoalType::Null;
    Ornath::Data::CoverType CoverType = Ornath::Data::CoverType::None;
    int Total = 0;
    int CurrentCount = 0;
    Ornath::Data::BlockColor BlockColor = Ornath::Data::BlockColor::None;
    Ornath::Data::BlockColor PaintColor = Ornath::Data::BlockColor::None;

    // Negative once more were collected than needed.
    int RemainingCount() const { return Total - CurrentCount; }
    // Stays true when more are collected.
    bool IsFinished() const { return CurrentCount >= Total; }
    Goal Clone() const { return *this; }

    bool operator==(const Goal&) const = default;

    // The six stored keys ("type", "coverType", "total", "currentCount", "blockColor", "paintColor", the
    // enumerations by name), then "IsFinished" and "RemainingCount", which reading ignores.
    nlohmann::ordered_json ToJson() const;
    static Goal FromJson(const nlohmann::json& json);
};

}  // namespace Ornath::Data
