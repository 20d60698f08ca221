#pragma once
// A board cell as set up for a tutorial step (row 0 at the bottom).
#include "gameplay/LevelEnums.h"
#include "gameplay/Vector2Int.h"

namespace Ornath::Data {

struct SerializedChessBoardGrid {
    Vector2Int Position;
    Ornath::Data::BlockType BlockType = Ornath::Data::BlockType::Null;
    Ornath::Data::CoverType CoverType = Ornath::Data::CoverType::None;
    int CoverLayer = 0;
};

}  // namespace Ornath::Data
