#pragma once
// A level as its resource file describes it; the save keeps a copy of the running one with its progress.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "gameplay/BlockData.h"
#include "gameplay/Goal.h"
#include "gameplay/LevelEnums.h"

namespace Ornath::Data {

struct Level {
    // No list of a level holds more entries than the widest board has cells; a longer list in a file is
    // damage and is cut before anything is built from it.
    static constexpr size_t MaxListEntries = 100;

    int Id = -1;
    std::optional<std::string> Tip;  // carried; null when the file has none
    int Width = 0;
    bool IsBoss = false;
    bool IsGuide = false;
    int GuidePos = 0;
    int CorrectTag = 0;
    std::vector<Goal> Goals;
    std::vector<RandomType> RandomTypes;
    std::vector<BlockColor> BlockColors;
    std::vector<BlockData> AllBlock;

    bool operator==(const Level&) const = default;

    // Keys in the file's order: "Id", "Tip", "Width", "IsBoss", "IsGuide", "GuidePos", "correctTag",
    // "Goals", "RandomTypes", "BlockColors", "AllBlock". Rows are written as they are held.
    nlohmann::ordered_json ToJson() const;
    // nullopt when `json` is not an object. Missing or mistyped members keep their defaults; list
    // elements that are not objects (or not enumeration values) are skipped, and only the first
    // MaxListEntries of each list are read.
    static std::optional<Level> FromJson(const nlohmann::json& json);

    // Checks what the board relies on before a level reaches it. A width the board cannot show makes the
    // level unusable (false). Blocks outside the board, and a second block on a taken cell, are dropped
    // with a log line naming `source` (one per kind of fault, with a count); the rest of the level stays.
    // Goal totals below 0 become 0 and goal counts are brought into 0..total, so no count overflows.
    bool Sanitize(std::string_view source);

    // Brings a block's count-down numbers (cover layers, life) to 0 or more.
    static void ClampBlockNumbers(BlockData& block);
};

}  // namespace Ornath::Data
