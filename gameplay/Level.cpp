#include "gameplay/Level.h"

#include <vector>

#include "engine/util/Json.h"
#include "engine/util/Log.h"
#include "gameplay/BoardGrid.h"
#include "gameplay/LevelJson.h"

namespace Ornath::Data {

nlohmann::ordered_json Level::ToJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["Id"] = Id;
    out["Tip"] = Tip ? nlohmann::ordered_json(*Tip) : nlohmann::ordered_json(nullptr);
    out["Width"] = Width;
    out["IsBoss"] = IsBoss;
    out["IsGuide"] = IsGuide;
    out["GuidePos"] = GuidePos;
    out["correctTag"] = CorrectTag;
    nlohmann::ordered_json goals = nlohmann::ordered_json::array();
    for (const Goal& g : Goals) goals.push_back(g.ToJson());
    out["Goals"] = std::move(goals);
    nlohmann::ordered_json randomTypes = nlohmann::ordered_json::array();
    for (RandomType t : RandomTypes) randomTypes.push_back(LevelJson::Number(t));
    out["RandomTypes"] = std::move(randomTypes);
    nlohmann::ordered_json colors = nlohmann::ordered_json::array();
    for (BlockColor c : BlockColors) colors.push_back(LevelJson::Number(c));
    out["BlockColors"] = std::move(colors);
    nlohmann::ordered_json blocks = nlohmann::ordered_json::array();
    for (const BlockData& b : AllBlock) blocks.push_back(b.ToJson());
    out["AllBlock"] = std::move(blocks);
    return out;
}

std::optional<Level> Level::FromJson(const nlohmann::json& json) {
    namespace js = engine::json;
    if (!json.is_object()) return std::nullopt;
    Level level;
    js::Read(json, "Id", level.Id);
    std::string tip;
    if (js::Read(json, "Tip", tip)) level.Tip = std::move(tip);
    js::Read(json, "Width", level.Width);
    js::Read(json, "IsBoss", level.IsBoss);
    js::Read(json, "IsGuide", level.IsGuide);
    js::Read(json, "GuidePos", level.GuidePos);
    js::Read(json, "correctTag", level.CorrectTag);
    if (const nlohmann::json* goals = js::Member(json, "Goals"); goals && goals->is_array()) {
        for (const nlohmann::json& g : *goals) {
            if (g.is_object()) level.Goals.push_back(Goal::FromJson(g));
        }
    }
    if (const nlohmann::json* types = js::Member(json, "RandomTypes"); types && types->is_array()) {
        for (const nlohmann::json& t : *types) {
            if (auto v = LevelJson::Element<RandomType>(t, kRandomTypeNames)) level.RandomTypes.push_back(*v);
        }
    }
    if (const nlohmann::json* colors = js::Member(json, "BlockColors"); colors && colors->is_array()) {
        for (const nlohmann::json& c : *colors) {
            if (auto v = LevelJson::Element<BlockColor>(c, kBlockColorNames)) level.BlockColors.push_back(*v);
        }
    }
    if (const nlohmann::json* blocks = js::Member(json, "AllBlock"); blocks && blocks->is_array()) {
        for (const nlohmann::json& b : *blocks) {
            if (b.is_object()) level.AllBlock.push_back(BlockData::FromJson(b));
        }
    }
    return level;
}

bool Level::Sanitize(std::string_view source) {
    if (!BoardGrid::IsSupportedWidth(Width)) {
        engine::Log::Warning("{}: board width {} is outside {}..{}; the level is not used", source, Width,
                             BoardGrid::MinBoardWidth, BoardGrid::MaxBoardWidth);
        return false;
    }
    std::vector<bool> taken(static_cast<size_t>(Width * Width), false);
    std::vector<BlockData> kept;
    kept.reserve(AllBlock.size());
    for (const BlockData& b : AllBlock) {
        if (b.X < 0 || b.Y < 0 || b.X >= Width || b.Y >= Width) {
            engine::Log::Warning("{}: block at ({}, {}) lies outside the {}-wide board; skipped", source, b.X,
                                 b.Y, Width);
            continue;
        }
        const size_t index = static_cast<size_t>(b.X + Width * b.Y);
        if (taken[index]) {
            engine::Log::Warning("{}: a second block at ({}, {}); skipped", source, b.X, b.Y);
            continue;
        }
        taken[index] = true;
        kept.push_back(b);
    }
    AllBlock = std::move(kept);
    return true;
}

}  // namespace Ornath::Data
