/*
 * Turns a level into JSON and back, and checks the result against what the board can hold.
 * FromJson is lenient: it cuts long lists, skips entries it can't use and fails only when the
 * value isn't an object. It doesn't judge ranges; Sanitize does that afterwards, in place, and a
 * false return means the level must not reach the board. The assertion at the end ties the list
 * limit to the widest board.
 */
#include "gameplay/Level.h"

#include <algorithm>
#include <span>
#include <vector>

#include <fmt/format.h>

#include "engine/util/Json.h"
#include "engine/util/Log.h"
#include "gameplay/BoardGrid.h"
#include "gameplay/LevelJson.h"

namespace Ornath::Data {

namespace {

// The span points into `level`, so that JSON must outlive the loop walking it. A missing key gives
// an empty span and the loop doesn't run.
std::span<const nlohmann::json> FirstEntries(const nlohmann::json& level, std::string_view key) {
    const nlohmann::json* list = engine::json::Member(level, key);
    if (!list) return {};
    return engine::json::FirstElements(*list, Level::MaxListEntries);
}

}  // namespace

nlohmann::ordered_json Level::ToJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["Id"] = Id;
    // The key is written even without a tip. Null isn't a string, so FromJson leaves Tip unset
    // again.
    out["Tip"] = Tip ? nlohmann::ordered_json(*Tip) : nlohmann::ordered_json(nullptr);
    out["Width"] = Width;
    out["IsBoss"] = IsBoss;
    out["IsGuide"] = IsGuide;
    out["GuidePos"] = GuidePos;
    // Unlike the other keys this one starts with a small letter; FromJson must use the same
    // spelling.
    out["correctTag"] = CorrectTag;
    nlohmann::ordered_json goals = nlohmann::ordered_json::array();
    for (const Goal& g : Goals) goals.push_back(g.ToJson());
    out["Goals"] = std::move(goals);
    nlohmann::ordered_json randomTypes = nlohmann::ordered_json::array();
    for (RandomType t : RandomTypes) randomTypes.push_back(LevelJson::Number(t));
    out["RandomTypes"] = std::move(randomTypes);
    nlohmann::ordered_json colors = nlohmann::ordered_json::array();
    // Colors go out as numbers though FromJson also takes names: one read as "Red" is written as
    // 1.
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
    // Going through a local string keeps a missing tip (unset) distinct from an empty one.
    if (js::Read(json, "Tip", tip)) level.Tip = std::move(tip);
    js::Read(json, "Width", level.Width);
    js::Read(json, "IsBoss", level.IsBoss);
    js::Read(json, "IsGuide", level.IsGuide);
    js::Read(json, "GuidePos", level.GuidePos);
    js::Read(json, "correctTag", level.CorrectTag);
    // Lists are cut to what a level can hold before anything is built from them.
    for (const nlohmann::json& g : FirstEntries(json, "Goals")) {
        if (g.is_object()) level.Goals.push_back(Goal::FromJson(g));
    }
    for (const nlohmann::json& t : FirstEntries(json, "RandomTypes")) {
        // A dropped element leaves no gap: [0, 99, 2] becomes Normal, TimerBomb.
        if (auto v = LevelJson::Element<RandomType>(t, kRandomTypeNames)) level.RandomTypes.push_back(*v);
    }
    for (const nlohmann::json& c : FirstEntries(json, "BlockColors")) {
        if (auto v = LevelJson::Element<BlockColor>(c, kBlockColorNames)) level.BlockColors.push_back(*v);
    }
    for (const nlohmann::json& b : FirstEntries(json, "AllBlock")) {
        if (b.is_object()) level.AllBlock.push_back(BlockData::FromJson(b));
    }
    return level;
}

void Level::ClampBlockNumbers(BlockData& block) {
    // Counters that play counts down; below zero a count-down could run past the smallest int.
    block.CoverLayers = std::max(0, block.CoverLayers);
    block.Life = std::max(0, block.Life);
}

bool Level::Sanitize(std::string_view source) {
    if (!BoardGrid::IsSupportedWidth(Width)) {
        engine::Log::Warning("{}: board width {} is outside {}..{}; the level is not used", source, Width,
                             BoardGrid::MinBoardWidth, BoardGrid::MaxBoardWidth);
        // Leaves before anything is changed, so goals and blocks stay as they were read.
        return false;
    }
    for (Goal& goal : Goals) {
        // The total must be fixed before the count: std::clamp needs its low bound not above its
        // high one. Total -5 with count 3 ends as 0 and 0.
        goal.Total = std::max(0, goal.Total);
        goal.CurrentCount = std::clamp(goal.CurrentCount, 0, goal.Total);
    }
    // One flag per cell, row after row. On a 10-wide board cell (3, 2) has index 3 + 10 * 2 = 23.
    // The width check above keeps the size positive and small.
    std::vector<bool> taken(static_cast<size_t>(Width * Width), false);
    std::vector<BlockData> kept;
    kept.reserve(AllBlock.size());
    // One line per kind of fault, with a count: a damaged file may repeat one bad entry many times.
    int outside = 0;
    int doubled = 0;
    std::string firstOutside;
    std::string firstDoubled;
    for (BlockData b : AllBlock) {
        // Must come before the index is computed: on a 10-wide board X = 12, Y = 0 would give 12,
        // the index of cell (2, 1).
        if (b.X < 0 || b.Y < 0 || b.X >= Width || b.Y >= Width) {
            if (outside++ == 0) firstOutside = fmt::format("({}, {})", b.X, b.Y);
            continue;
        }
        const size_t index = static_cast<size_t>(b.X + Width * b.Y);
        // The first block in list order keeps the cell; later ones are only counted.
        if (taken[index]) {
            if (doubled++ == 0) firstDoubled = fmt::format("({}, {})", b.X, b.Y);
            continue;
        }
        taken[index] = true;
        ClampBlockNumbers(b);
        kept.push_back(b);
    }
    if (outside == 1) {
        engine::Log::Warning("{}: block at {} lies outside the {}-wide board; skipped", source, firstOutside,
                             Width);
    } else if (outside > 1) {
        engine::Log::Warning("{}: {} blocks lie outside the {}-wide board (the first at {}); skipped", source,
                             outside, Width, firstOutside);
    }
    if (doubled == 1) {
        engine::Log::Warning("{}: a second block at {}; skipped", source, firstDoubled);
    } else if (doubled > 1) {
        engine::Log::Warning("{}: {} blocks on cells already taken (the first at {}); skipped", source,
                             doubled, firstDoubled);
    }
    // The survivors keep their order from the file.
    AllBlock = std::move(kept);
    return true;
}

}  // namespace Ornath::Data

// Both sides are 100 now. If the board grew without the limit, FromJson would cut blocks from a
// full board, so the build stops here instead.
static_assert(Ornath::Data::Level::MaxListEntries ==
              static_cast<size_t>(BoardGrid::MaxBoardWidth * BoardGrid::MaxBoardWidth));
