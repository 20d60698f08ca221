// SaveManager: the date rules (daily free coins, the 7-day login gift, the free prize-wheel spin). "Now" is
// the injected wall clock; a stored date that cannot be read, or that lies outside the years a real claim can
// have been made in, counts as no date at all.
//
// The 24- and 48-hour rules measure the local clock, not elapsed time: free coins claimed at 10:00 come back
// at 10:00 the next day even when the clocks changed for summer time overnight (23 or 25 real hours).
#include <algorithm>
#include <cstdint>
#include <ctime>

#include "data/SaveManager.h"
#include "engine/storage/Application.h"
#include "engine/time/DateTime.h"

namespace {

using std::chrono::seconds;

constexpr seconds kDay{24 * 60 * 60};
// A stored date outside these years was damaged or made up; taken at its word, a date centuries away
// would also overflow the clock's fine ticks when subtracted.
constexpr int kFirstSaneYear = 2000;
constexpr int kLastSaneYear = 2200;

struct LocalTime {
    int year = 0;
    seconds sinceEpoch{0};  // counted as if every local day had 24 hours
};

// The local calendar date and clock time of an instant, as a count in which two local times differ by
// what the wall clock shows between them.
std::optional<LocalTime> ToLocal(std::chrono::system_clock::time_point time) {
    const auto whole = std::chrono::floor<seconds>(time).time_since_epoch().count();
    const std::time_t instant = static_cast<std::time_t>(whole);
    std::tm fields{};
    if (localtime_r(&instant, &fields) == nullptr) return std::nullopt;
    const int year = fields.tm_year + 1900;
    const std::chrono::sys_days date{std::chrono::year{year} / std::chrono::month{unsigned(fields.tm_mon + 1)} /
                                     std::chrono::day{unsigned(fields.tm_mday)}};
    const seconds clock{std::int64_t{fields.tm_hour} * 3600 + fields.tm_min * 60 + fields.tm_sec};
    return LocalTime{year, std::chrono::duration_cast<seconds>(date.time_since_epoch()) + clock};
}

}  // namespace

std::chrono::system_clock::time_point SaveManager::Now() const {
    return _clock->Now();
}

std::optional<std::chrono::seconds> SaveManager::Since(const std::string& stored) const {
    if (stored.empty()) return std::nullopt;
    const auto parsed = engine::ParseDateTime(stored);
    if (!parsed) return std::nullopt;
    const std::optional<LocalTime> then = ToLocal(*parsed);
    if (!then || then->year < kFirstSaneYear || then->year > kLastSaneYear) return std::nullopt;
    const std::optional<LocalTime> now = ToLocal(Now());
    if (!now) return std::nullopt;
    return now->sinceEpoch - then->sinceEpoch;
}

bool SaveManager::IsDailyGiftValid() const {
    const auto since = Since(_save->LastGotDailyFreeCoinsTime);
    return !since || *since >= kDay;
}

void SaveManager::GetDailyFreeCoins() {
    if (!IsDailyGiftValid()) return;
    ::Save& save = Record();
    // Coins and claim time go to disk in one write, so a crash cannot grant the coins without the claim.
    save.CoinCount().Value(save.CoinCount().Value() + DailyFreeCoins);
    save.LastGotDailyFreeCoinsTime = engine::FormatDateTime(Now());
    SaveToDisk();
}

bool SaveManager::IsGotDailyGiftToday() const {
    const auto since = Since(_save->LastGetDailyGiftTime);
    return since && *since < kDay;
}

std::vector<bool> SaveManager::GetDailyLoginSituation() {
    ::Save& save = Record();
    auto& gifts = save.DailyLoginGifts;
    const auto resetAndWrite = [&] {
        std::fill(gifts.begin(), gifts.end(), false);
        SaveToDisk();
        return gifts;
    };
    const auto since = Since(save.LastGetDailyGiftTime);
    if (!since) return resetAndWrite();
    const bool someOpen = std::find(gifts.begin(), gifts.end(), false) != gifts.end();
    if (someOpen || IsGotDailyGiftToday()) {
        if (*since < 2 * kDay) return gifts;
        return resetAndWrite();  // the streak is broken
    }
    return resetAndWrite();  // a whole cycle claimed and a day gone: a new cycle
}

bool SaveManager::TryGetDailyGift(int& day) {
    GetDailyLoginSituation();
    day = -1;
    if (IsGotDailyGiftToday()) return false;
    ::Save& save = Record();
    auto& gifts = save.DailyLoginGifts;
    const auto open = std::find(gifts.begin(), gifts.end(), false);
    if (open == gifts.end()) return false;
    *open = true;
    day = static_cast<int>(open - gifts.begin()) + 1;
    save.LastGetDailyGiftTime = engine::FormatDateTime(Now());
    SaveToDisk();
    return true;
}

bool SaveManager::IsGotDailyFreeDrawToday() const {
    auto& prefs = engine::Application::Prefs();
    if (!prefs.HasKey(LastFreeDrawTimeKey)) return false;
    const std::string stored = prefs.GetString(LastFreeDrawTimeKey);
    if (stored.size() <= 1) return false;
    const auto since = Since(stored);
    return since && *since < kDay;
}

bool SaveManager::GetDailyFreeDraw() {
    if (IsGotDailyFreeDrawToday()) return false;
    const std::string now = engine::FormatDateTime(Now());
    Record().LastFreeDrawTime = now;
    auto& prefs = engine::Application::Prefs();
    prefs.SetString(LastFreeDrawTimeKey, now);
    (void)prefs.Save();
    SaveToDisk();
    return true;
}
