/*
 * Turns tray slots into JSON and back. The list methods handle the slots and pass each filled one
 * to ToJson or FromJson, which in turn leave the cubes to BlockData.
 */
#include "gameplay/PuzzleData.h"

#include "engine/util/Json.h"
#include "gameplay/BoardGrid.h"

nlohmann::ordered_json PuzzleData::ToJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["Id"] = Id;
    out["CurrentFormIndex"] = CurrentFormIndex;
    out["OriginFormIndex"] = OriginFormIndex;
    nlohmann::ordered_json blocks = nlohmann::ordered_json::array();
    for (const auto& b : BlocksData) blocks.push_back(b.ToJson());
    out["BlocksData"] = std::move(blocks);
    return out;
}

PuzzleData PuzzleData::FromJson(const nlohmann::json& json) {
    namespace js = engine::json;
    PuzzleData data;
    js::Read(json, "Id", data.Id);
    js::Read(json, "CurrentFormIndex", data.CurrentFormIndex);
    js::Read(json, "OriginFormIndex", data.OriginFormIndex);
    if (const nlohmann::json* blocks = js::Member(json, "BlocksData"); blocks && blocks->is_array()) {
        // A piece fits on the board, so it never has more cubes than the widest board has cells.
        for (const nlohmann::json& b : js::FirstElements(*blocks, MaxBlocks)) {
            // An entry that is not an object is dropped and the cubes after it move up: a cube, a
            // number and a cube give two cubes, at index 0 and 1.
            if (b.is_object()) data.BlocksData.push_back(Ornath::Data::BlockData::FromJson(b));
        }
    }
    return data;
}

nlohmann::ordered_json PuzzleData::ListToJson(const std::vector<std::optional<PuzzleData>>& slots) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const auto& slot : slots) out.push_back(slot ? slot->ToJson() : nlohmann::ordered_json(nullptr));
    return out;
}

std::vector<std::optional<PuzzleData>> PuzzleData::ListFromJson(const nlohmann::json& array) {
    std::vector<std::optional<PuzzleData>> slots;
    // Anything but an array gives a list without slots, which is not the same as a list of empty
    // slots.
    if (!array.is_array()) return slots;
    for (const nlohmann::json& element : array) {
        if (element.is_object()) {
            slots.emplace_back(FromJson(element));
        } else {
            slots.emplace_back(std::nullopt);
        }
    }
    return slots;
}

// The header writes the limit as a plain number, so this ties it to the board: the build stops if
// the widest board changes and the limit does not. 100 is 10 x 10.
static_assert(PuzzleData::MaxBlocks ==
              static_cast<size_t>(BoardGrid::MaxBoardWidth * BoardGrid::MaxBoardWidth));
