#pragma once
// The values that level authoring allows. Nothing reads it while the game runs; the level checker may.
#include <vector>

#include "gameplay/LevelEnums.h"

namespace Ornath::Data {

class LevelFilterConfigSO {
public:
    std::vector<BlockType> _blockTypes;
    std::vector<GoalType> _goalTypes;
    std::vector<CoverType> _coverTypes;
    std::vector<RandomType> _randomTypes;
    std::vector<BlockColor> _blockColors;

    const std::vector<BlockType>& BlockTypes() const { return _blockTypes; }
    const std::vector<GoalType>& GoalTypes() const { return _goalTypes; }
    const std::vector<CoverType>& CoverTypes() const { return _coverTypes; }
    const std::vector<RandomType>& RandomTypes() const { return _randomTypes; }
    const std::vector<BlockColor>& BlockColors() const { return _blockColors; }
};

}  // namespace Ornath::Data
