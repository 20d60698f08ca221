/*
 * Converts a goal to and from ordered JSON. Each enumeration passes through the same name table in
 * both directions, so a changed key or table has to change in both functions.
 */
#include "gameplay/Goal.h"

#include "engine/util/Json.h"
#include "gameplay/LevelJson.h"

namespace Ornath::Data {

nlohmann::ordered_json Goal::ToJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["type"] = LevelJson::Name(Type, kGoalTypeNames);
    out["coverType"] = LevelJson::Name(CoverType, kCoverTypeNames);
    out["total"] = Total;
    out["currentCount"] = CurrentCount;
    out["blockColor"] = LevelJson::Name(BlockColor, kBlockColorNames);
    out["paintColor"] = LevelJson::Name(PaintColor, kBlockColorNames);
    // Derived from Total and CurrentCount: a total of 5 with 7 collected is written as finished
    // with -2 remaining.
    out["IsFinished"] = IsFinished();
    out["RemainingCount"] = RemainingCount();
    return out;
}

Goal Goal::FromJson(const nlohmann::json& json) {
    namespace js = engine::json;
    // Starts from the struct's defaults, and the readers fill the fields in place.
    Goal goal;
    js::ReadEnum<GoalType>(json, "type", goal.Type, kGoalTypeNames);
    js::ReadEnum<Ornath::Data::CoverType>(json, "coverType", goal.CoverType, kCoverTypeNames);
    js::Read(json, "total", goal.Total);
    js::Read(json, "currentCount", goal.CurrentCount);
    js::ReadEnum<Ornath::Data::BlockColor>(json, "blockColor", goal.BlockColor, kBlockColorNames);
    js::ReadEnum<Ornath::Data::BlockColor>(json, "paintColor", goal.PaintColor, kBlockColorNames);
    return goal;
}

}  // namespace Ornath::Data
