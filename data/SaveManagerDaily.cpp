// SaveManager: the date rules (daily free coins, the 7-day login gift, the free prize-wheel spin). "Now" is
// the injected wall clock; a stored date that cannot be read counts as no date at all.
#include <algorithm>

#include "data/SaveManager.h"
#include "engine/storage/Application.h"
#include "engine/time/DateTime.h"

namespace {
constexpr std::chrono::hours kDay{24};
}  // namespace

std::chrono::system_clock::time_point SaveManager::Now() const {
    return _clock->Now();
}

std::optional<std::chrono::system_clock::duration> SaveManager::Since(const std::string& stored) const {
    if (stored.empty()) return std::nullopt;
    const auto then = engine::ParseDateTime(stored);
    if (!then) return std::nullopt;
    return Now() - *then;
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
