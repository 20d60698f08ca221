#pragma once
// The coin amounts of the seven-day login gift, day 1 first, as a configuration asset:
// assets/config/DailyGiftConfigSO.json holds {"_giftsCount": [20, 30, 40, 50, 60, 80, 100]}.
// Amounts below 10 fly no coins (the burst shows one coin per 10), but they are still paid in full.
#include <string_view>
#include <vector>

#include "engine/util/Result.h"

class DailyGiftConfigSO {
public:
    static constexpr const char* ResourcePath = "config/DailyGiftConfigSO";
    static constexpr int DayCount = 7;

    DailyGiftConfigSO();
    explicit DailyGiftConfigSO(std::vector<int> giftsCount) : _giftsCount(std::move(giftsCount)) {}

    const std::vector<int>& GiftsCount() const { return _giftsCount; }
    // The amount of day `day` (1 based); 0 for a day the asset does not have.
    int AmountOfDay(int day) const;

    static engine::Result<DailyGiftConfigSO> Load(std::string_view resourcePath = ResourcePath);
    static engine::Result<DailyGiftConfigSO> Parse(std::string_view text);
    // The asset, or the built-in amounts (with a log line) when it is missing or damaged.
    static DailyGiftConfigSO LoadOrDefault(std::string_view resourcePath = ResourcePath);

    std::vector<int> _giftsCount;
};
