/*
 * Keeps the point counters, the cool-down end and the pacing tables, and works out from them
 * whether a random reward may be offered and how large it is. SetPaid turns revenue into points,
 * RollRewardChance decides on an offer, GetReward computes an amount without crediting it, and
 * AddRewardPoints credits one and starts the next cool-down. The counters are held in members and
 * written to the settings store whenever they change, while the tables live in memory only.
 */
#include "services/RewardPointsManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/resources/Resources.h"
#include "engine/storage/Application.h"
#include "engine/time/DateTime.h"
#include "engine/util/Log.h"
#include "foundation/DebugLogger.h"
#include "services/AdManagerBase.h"
#include "services/AnalyticsEvents.h"
#include "services/PlatformServices.h"
#include "services/PlayManStore.h"
#include "services/RewardPointsJson.h"
#include "services/ServiceRuntime.h"

namespace {

// Callers add in 64 bits and narrow here, because overflowing an int is undefined: 2147483000 +
// 1000 comes out as 2147483647.
int Saturate(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool RewardedReady() {
    return PlatformServices::Instance().adManager->IsRewardedReady();
}

}  // namespace

RewardPointsManager& RewardPointsManager::Instance() {
    return ServiceRuntime::Current().RewardPoints();
}

RewardPointsManager::RewardPointsManager() {
    const engine::SettingsStore& prefs = engine::Application::Prefs();
    _rev = prefs.GetInt(balanceKey, 0);
    revenueSinceReward = prefs.GetInt(revenueSinceRewardKey, -1);
    lastRewardedRevenue = prefs.GetInt(lastRewardedRevenueKey, -1);
    // With no rewarded ad on record a starting value is drawn. 0.008 and 0.015 units are 80 and
    // 150 points, so it lies between 80 and 149. Storing it lets the next run start from the same
    // value.
    if (lastRewardedRevenue <= 0) {
        lastRewardedRevenue = DrawRange(ToPoints(0.008), ToPoints(0.015));
        Store(lastRewardedRevenueKey, lastRewardedRevenue);
    }
    cooldownEnd = GetCooldownEnd();
    limits = RdmLimtBean::BuiltIn();
    const std::optional<std::string> text = engine::Resources::LoadText(TakeTableResource);
    const std::optional<std::vector<TakeFix>> take =
        text ? RewardPointsJson::ReadTakeTable(*text) : std::optional<std::vector<TakeFix>>();
    if (take && !take->empty()) {
        _take = *take;
    } else {
        engine::Log::Warning(
            "The take table \"{}\" is missing or unreadable; random rewards stay at 0 points",
            TakeTableResource);
    }
    config = XBean::BuiltIn();
}

int RewardPointsManager::ToPoints(double x) {
    // Rounding up makes any positive revenue worth at least 1 point: 0.00001 gives 0.1, then 1.
    const double points = std::ceil(static_cast<double>(pointsPerUnit) * x);
    if (std::isnan(points)) return 0;
    if (points >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (points <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int>(points);
}

int RewardPointsManager::DrawRange(int lo, int hi) {
    if (_draw) return _draw(lo, hi);
    return ServiceRuntime::Current().Random().Range(lo, hi);
}

void RewardPointsManager::Store(const std::string& key, int value) const {
    engine::Application::Prefs().SetInt(key, value);
}

// Each payment counts toward the next reward, but only kind 2 replaces lastRewardedRevenue, the
// amount GetReward falls back on.
void RewardPointsManager::SetPaid(int kind, double revenue) {
    const int points = ToPoints(revenue);
    revenueSinceReward = Saturate(int64_t{revenueSinceReward} + points);
    if (kind == 2) lastRewardedRevenue = points;
    Store(revenueSinceRewardKey, revenueSinceReward);
    Store(lastRewardedRevenueKey, lastRewardedRevenue);
    Orvo::UI::DebugLogger::Instance().Log(
        fmt::format("{} SetPaid {} {} -> {}", logTag, kind, revenue, points));
}

void RewardPointsManager::AddRewardPoints(int n) {
    _rev = Saturate(int64_t{_rev} + n);
    Store(balanceKey, _rev);
    revenueSinceReward = 0;
    Store(revenueSinceRewardKey, revenueSinceReward);
    PlayManStore::Instance().AddAdNumDay();
    // Comes after the Store calls because StartCooldown ends by saving the settings, and by then
    // the new balance and the cleared revenue are in them.
    StartCooldown(config.FixTmpSec);
}

// --- cool-down ---------------------------------------------------------------------------------------

std::string RewardPointsManager::GetCooldownEnd() {
    const engine::SettingsStore& prefs = engine::Application::Prefs();
    // With nothing stored the end is the present time, so a new player does not have to wait. The
    // call also refreshes the cooldownEnd member from the store.
    cooldownEnd = prefs.HasKey(cooldownEndKey) ? prefs.GetString(cooldownEndKey)
                                               : engine::FormatDateTime(ServiceRuntime::Current().Now());
    return cooldownEnd;
}

bool RewardPointsManager::IsCooldownOver() {
    const std::string stored = GetCooldownEnd();
    const auto end = engine::ParseDateTime(stored);
    if (!end) {
        engine::Log::WarningOnce("rewards.cooldown.unreadable", "The reward cool-down end \"" + stored +
                                                                    "\" is not a time; counting it as over");
        return true;
    }
    return *end <= ServiceRuntime::Current().Now();
}

void RewardPointsManager::StartCooldown(int seconds) {
    const auto now = ServiceRuntime::Current().Now();
    // A running cool-down is extended, not restarted: with 30 s left and 120 s asked for, the new
    // end is 150 s away. IsCooldownOver must run first, since it reloads the cooldownEnd text
    // parsed here.
    const auto base = IsCooldownOver() ? now : engine::ParseDateTime(cooldownEnd).value_or(now);
    const auto end = std::min(base + std::chrono::seconds(std::max(0, seconds)),
                              now + std::chrono::seconds(MaxCooldownSeconds));
    cooldownEnd = engine::FormatDateTime(end);
    engine::SettingsStore& prefs = engine::Application::Prefs();
    prefs.SetString(cooldownEndKey, cooldownEnd);
    if (const engine::Result<void> saved = prefs.Save(); !saved) {
        engine::Log::Error("The reward cool-down could not be written: {}", saved.error());
    }
}

void RewardPointsManager::StartGiveUpCooldown() {
    StartCooldown(config.FixTmpGuSec);
}

// --- offering a reward -------------------------------------------------------------------------------

bool RewardPointsManager::RollRewardChance() {
    const int r = DrawRange(0, 100);
    // The draw is 0 to 99, so an XRandom of 80 passes for 0 to 79, while 0 never passes and 100
    // passes for each draw.
    return r < config.XRandom && RewardedReady() && IsCooldownOver();
}

const TakeFix* RewardPointsManager::FifthEntry() const {
    // The pointer leads into _take and goes stale once ApplyTakeFixJson replaces the table, so use
    // it within one call and do not store it.
    return _take.size() >= 5 ? &_take[4] : nullptr;
}

std::string RewardPointsManager::TakeTagKey(const TakeFix& entry, int n) {
    return fmt::format("{}_{:04d}", entry.Toke, n);
}

bool RewardPointsManager::HasTakeTag(const TakeFix& entry, int n) const {
    return engine::Application::Prefs().HasKey(TakeTagKey(entry, n));
}

int RewardPointsManager::MultiplierChance(bool f4, bool f3, int64_t r, int64_t t) {
    // C#-style integer division truncates toward zero, as does C++'s.
    const int64_t third = t / 3;
    const int64_t half = t / 2;
    // Picks by balance: up to a third of the target, up to half, or above. With t = 10000 the
    // borders are 3333 and 5000, so r = 3000 gives low, 4000 middle and 6000 high.
    const auto byBalance = [&](int low, int middle, int high) {
        return r <= third ? low : r <= half ? middle : high;
    };
    if (f4) return byBalance(51, 31, 100);
    if (f3) return byBalance(91, 81, 61);
    // The larger multiple is tested first, because a balance that passes it would pass the next
    // test too. With t = 1000 and neither flag set, r = 2999 gives 100, 3000 gives 61 and 4000
    // gives 0.
    if (r >= 4 * t) return byBalance(51, 31, 0);
    if (r >= 3 * t) return byBalance(91, 81, 61);
    return 100;
}

double RewardPointsManager::GetMultiplier() {
    const int today = PlayManStore::Instance().GetAdNumDay();
    if (const TakeFix* entry = FifthEntry()) {
        if (HasTakeTag(*entry, 3) && !limits.empty()) return limits.back().Ctr;
        if (int64_t{_rev} >= 3 * Target(*entry)) return limits.empty() ? 0.5 : limits.back().Ctr;
    }
    if (limits.empty()) return 0.5;
    // Rows must ascend by LimtA for this search. With the built-in rows a count of 10 gives 10, 11
    // gives 8, and 61 runs past the end and takes the last row's 0.8.
    for (const RdmLimtBean& row : limits) {
        if (row.LimtA >= today) return row.Ctr;
    }
    return limits.back().Ctr;
}

int RewardPointsManager::GetReward() {
    const TakeFix* entry = FifthEntry();
    if (!entry) return 0;

    // The counter is 0 right after a reward and -1 when none was ever stored; in both cases the
    // last rewarded ad's revenue stands in.
    int a = revenueSinceReward > 0 ? revenueSinceReward : lastRewardedRevenue;
    const int chance = MultiplierChance(HasTakeTag(*entry, 4), HasTakeTag(*entry, 3), _rev, Target(*entry));
    const bool apply = chance >= 100 || (chance > 0 && DrawRange(0, 100) < chance);
    if (apply) {
        const double scaled = std::ceil(GetMultiplier() * a);
        // Casting a double outside the int64_t range is undefined, so the product is held within
        // 4e18 either way before Saturate narrows it to 32 bits.
        a = std::isnan(scaled) ? 0 : Saturate(static_cast<int64_t>(std::clamp(scaled, -4e18, 4e18)));
    }
    if (a <= 0) a = DrawRange(0, 5);
    if (PlayManStore::Instance().IsAdRemoved()) a = DrawRange(ToPoints(0.008), ToPoints(0.015));

    // The amount is checked last, after the fallback and ad-removal draws, so those must reach
    // MinRdm too: with MinRdm 100, a draw of 90 answers 0.
    return IsCooldownOver() && RewardedReady() && a >= config.MinRdm ? a : 0;
}

// --- tables ------------------------------------------------------------------------------------------

void RewardPointsManager::ApplyTakeFixJson(const std::string& text) {
    const std::optional<std::vector<TakeFix>> take = RewardPointsJson::ReadTakeTable(text);
    if (take && !take->empty()) _take = *take;
}

void RewardPointsManager::ApplyLimitJson(const std::string& text) {
    const std::optional<std::vector<RdmLimtBean>> rows = RewardPointsJson::ReadLimitTable(text);
    if (rows && !rows->empty()) limits = *rows;
}

void RewardPointsManager::ApplyConfigJson(const std::string& text) {
    const std::optional<XBean> read = RewardPointsJson::ReadConfig(text);
    // A negative FixTmpSec rejects the whole record, including the other three values.
    if (read && read->FixTmpSec >= 0) config = *read;
}

void RewardPointsManager::SubmitTakeFix(const TakeFix& entry) {
    engine::SettingsStore& prefs = engine::Application::Prefs();
    const std::string countKey = balanceKey + entry.Toke;
    // Counting starts at 1, so the first submission sets the flag ending in _0001 and stores 2.
    // The flags for 3 and 4 on the fifth entry are the ones GetMultiplier and GetReward look up.
    const int n = prefs.GetInt(countKey, 1);
    if (!HasTakeTag(entry, n)) {
        const std::string flag = TakeTagKey(entry, n);
        AnalyticsEvents::SendAttribution(flag);
        prefs.SetInt(flag, 1);
        prefs.SetInt(countKey, Saturate(int64_t{n} + 1));
    }
    _rev = Saturate(int64_t{_rev} - ToPoints(entry.Rdm));
    Store(balanceKey, _rev);
}
