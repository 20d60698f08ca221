/*
 * Turns the prize wheel's asset into a checked list of segments, or falls back to a built-in one.
 * LoadOrDefault calls Load, which reads the text and passes it to Parse. A failure in either comes
 * back as a message, and only LoadOrDefault turns it into a log line and the default rewards.
 */
#include "screens/RewardConfigSO.h"

#include <array>
#include <utility>

#include <fmt/format.h>

#include "engine/resources/Resources.h"
#include "engine/util/Json.h"
#include "engine/util/Log.h"

namespace {

constexpr std::array<std::pair<RewardType, std::string_view>, 3> kRewardTypeNames{{
    {RewardType::Coin, "Coin"},
    {RewardType::Rotate, "Rotate"},
    {RewardType::Refresh, "Refresh"},
}};

// Needs exactly SegmentCount entries of positive count: the default constructor takes this list as
// it is, without the checks that Parse makes.
std::vector<RewardSO> DefaultRewards() {
    return {{RewardType::Coin, 200},  {RewardType::Rotate, 1}, {RewardType::Coin, 50},
            {RewardType::Refresh, 1}, {RewardType::Coin, 100}, {RewardType::Rotate, 2}};
}

}  // namespace

RewardConfigSO::RewardConfigSO() : _rewards(DefaultRewards()) {}

engine::Result<RewardConfigSO> RewardConfigSO::Load(std::string_view resourcePath) {
    const std::optional<std::string> text = engine::Resources::LoadText(resourcePath);
    if (!text) return engine::Result<RewardConfigSO>::Error(fmt::format("no asset at {}", resourcePath));
    auto parsed = Parse(*text);
    // Parse sees only the text, so the path is put in front of its message here.
    if (!parsed)
        return engine::Result<RewardConfigSO>::Error(fmt::format("{}: {}", resourcePath, parsed.error()));
    return parsed;
}

engine::Result<RewardConfigSO> RewardConfigSO::Parse(std::string_view text) {
    using R = engine::Result<RewardConfigSO>;
    const std::optional<nlohmann::json> doc = engine::json::Parse(text);
    if (!doc) return R::Error("not JSON");
    const nlohmann::json* member = engine::json::Member(*doc, "_rewards");
    if (!member || !member->is_array()) return R::Error("no array \"_rewards\"");
    std::vector<RewardSO> rewards;
    for (const nlohmann::json& entry : *member) {
        RewardSO reward;
        // Zero-based position of the entry being read. It equals the size of the list because an
        // entry is pushed only when valid and the first bad one ends the parse.
        const size_t segment = rewards.size();
        if (!engine::json::ReadEnum(entry, "_rewardType", reward._rewardType, kRewardTypeNames))
            return R::Error(fmt::format("segment {} has no known reward type", segment));
        if (!engine::json::Read(entry, "_count", reward._count) || reward._count <= 0)
            return R::Error(fmt::format("segment {} has no positive count", segment));
        rewards.push_back(reward);
    }
    // Tested after the loop, so a bad entry is reported before a wrong count: seven entries with a
    // bad third one give an error about segment 2.
    if (static_cast<int>(rewards.size()) != SegmentCount)
        return R::Error(fmt::format("{} rewards instead of {}", rewards.size(), SegmentCount));
    return R::Ok(RewardConfigSO(std::move(rewards)));
}

RewardConfigSO RewardConfigSO::LoadOrDefault(std::string_view resourcePath) {
    engine::Result<RewardConfigSO> loaded = Load(resourcePath);
    if (loaded) return std::move(loaded.value());
    engine::Log::Warning("Prize wheel rewards unusable ({}); the built-in rewards apply", loaded.error());
    return RewardConfigSO();
}
