#pragma once
// One saved tray slot; an empty slot is stored as null (an empty optional).
#include <cstddef>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "gameplay/BlockData.h"

struct PuzzleData {
    // Reading keeps at most this many cubes (as many as the widest board has cells).
    static constexpr size_t MaxBlocks = 100;

    int Id = 0;
    int CurrentFormIndex = 0;
    int OriginFormIndex = 0;
    std::vector<Ornath::Data::BlockData> BlocksData;

    bool operator==(const PuzzleData&) const = default;

    // Keys "Id", "CurrentFormIndex", "OriginFormIndex", "BlocksData".
    nlohmann::ordered_json ToJson() const;
    static PuzzleData FromJson(const nlohmann::json& json);

    // A tray list as JSON, null for empty slots, and back. Elements that are neither objects nor null are
    // read as empty slots so the other slots keep their places.
    static nlohmann::ordered_json ListToJson(const std::vector<std::optional<PuzzleData>>& slots);
    static std::vector<std::optional<PuzzleData>> ListFromJson(const nlohmann::json& array);
};
