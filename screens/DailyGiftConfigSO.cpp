/*
 * Holds the coin amount of each gift day and reads those amounts from a JSON resource. Load
 * fetches the text and Parse checks it, both reporting failure as an error. LoadOrDefault wraps
 * them and answers a failure with the built-in amounts.
 */
#include "screens/DailyGiftConfigSO.h"

#include <fmt/format.h>

#include "engine/resources/Resources.h"
#include "engine/util/Json.h"
#include "engine/util/Log.h"

namespace {
const std::vector<int> kDefaultAmounts{20, 30, 40, 50, 60, 80, 100};
}  // namespace

DailyGiftConfigSO::DailyGiftConfigSO() : _giftsCount(kDefaultAmounts) {}

// Days count from 1. With the built-in amounts, day 1 gives 20 and day 7 gives 100, while day 0
// and day 8 give 0 instead of reading outside the vector.
int DailyGiftConfigSO::AmountOfDay(int day) const {
    if (day < 1 || day > static_cast<int>(_giftsCount.size())) return 0;
    return _giftsCount[static_cast<size_t>(day - 1)];
}

engine::Result<DailyGiftConfigSO> DailyGiftConfigSO::Load(std::string_view resourcePath) {
    const std::optional<std::string> text = engine::Resources::LoadText(resourcePath);
    if (!text) return engine::Result<DailyGiftConfigSO>::Error(fmt::format("no asset at {}", resourcePath));
    auto parsed = Parse(*text);
    if (!parsed)
        return engine::Result<DailyGiftConfigSO>::Error(fmt::format("{}: {}", resourcePath, parsed.error()));
    return parsed;
}

engine::Result<DailyGiftConfigSO> DailyGiftConfigSO::Parse(std::string_view text) {
    using R = engine::Result<DailyGiftConfigSO>;
    const std::optional<nlohmann::json> doc = engine::json::Parse(text);
    if (!doc) return R::Error("not JSON");
    const nlohmann::json* member = engine::json::Member(*doc, "_giftsCount");
    if (!member || !member->is_array()) return R::Error("no array \"_giftsCount\"");
    // A day whose amount cannot be read would shift every later day, so one bad entry spoils the asset.
    std::vector<int> amounts;
    for (const nlohmann::json& entry : *member) {
        const std::optional<int> amount = engine::json::As<int>(entry);
        // Zero coins is accepted, a negative amount is not. Only good entries have been stored so
        // far, so a bad third entry finds two amounts and is reported as day 3.
        if (!amount || *amount < 0)
            return R::Error(fmt::format("day {} has no amount of coins", amounts.size() + 1));
        amounts.push_back(*amount);
    }
    // Tested after the loop, so an unreadable entry is reported ahead of a wrong number of days.
    if (static_cast<int>(amounts.size()) != DayCount)
        return R::Error(fmt::format("{} days instead of {}", amounts.size(), DayCount));
    return R::Ok(DailyGiftConfigSO(std::move(amounts)));
}

DailyGiftConfigSO DailyGiftConfigSO::LoadOrDefault(std::string_view resourcePath) {
    engine::Result<DailyGiftConfigSO> loaded = Load(resourcePath);
    if (loaded) return std::move(loaded.value());
    // The caller is not told that the defaults were used; this warning is where the reason is
    // kept.
    engine::Log::Warning("Daily gift amounts unusable ({}); the built-in amounts apply", loaded.error());
    return DailyGiftConfigSO();
}
