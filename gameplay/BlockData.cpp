/*
 * Turns one cell into JSON and back; a key changed in only one direction would bring that member
 * back as its default.
 */
#include "gameplay/BlockData.h"

#include "engine/util/Json.h"
#include "gameplay/LevelJson.h"

namespace Ornath::Data {

nlohmann::ordered_json BlockData::ToJson() const {
    // An ordered object keeps the members in the order they are added below, so the output order
    // is fixed.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["X"] = X;
    out["Y"] = Y;
    out["Type"] = LevelJson::Name(Type, kBlockTypeNames);
    out["RandomColor"] = LevelJson::Name(RandomColor, kBlockColorNames);
    out["CoverType"] = LevelJson::Number(CoverType);
    out["CoverLayers"] = CoverLayers;
    out["Life"] = Life;
    return out;
}

BlockData BlockData::FromJson(const nlohmann::json& json) {
    namespace js = engine::json;
    BlockData data;
    js::Read(json, "X", data.X);
    js::Read(json, "Y", data.Y);
    js::ReadEnum<BlockType>(json, "Type", data.Type, kBlockTypeNames);
    js::ReadEnum<BlockColor>(json, "RandomColor", data.RandomColor, kBlockColorNames);
    // The type is spelled in full because inside this struct plain CoverType names the member.
    js::ReadEnum<Ornath::Data::CoverType>(json, "CoverType", data.CoverType, kCoverTypeNames);
    js::Read(json, "CoverLayers", data.CoverLayers);
    js::Read(json, "Life", data.Life);
    return data;
}

}  // namespace Ornath::Data
