#pragma once
// One cell's content, as level files, the save and saved pieces store it.
#include <nlohmann/json.hpp>

#include "gameplay/LevelEnums.h"

namespace Ornath::Data {

struct BlockData {
    int X = 0;
    int Y = 0;
    Ornath::Data::BlockType Type = Ornath::Data::BlockType::Null;
    Ornath::Data::BlockColor RandomColor = Ornath::Data::BlockColor::None;
    Ornath::Data::CoverType CoverType = Ornath::Data::CoverType::None;
    int CoverLayers = 0;
    int Life = 0;

    bool operator==(const BlockData&) const = default;

    // Keys "X", "Y", "Type" (name), "RandomColor" (name), "CoverType" (number), "CoverLayers", "Life".
    nlohmann::ordered_json ToJson() const;
    // Members that are missing or of the wrong kind keep their defaults.
    static BlockData FromJson(const nlohmann::json& json);
};

}  // namespace Ornath::Data
