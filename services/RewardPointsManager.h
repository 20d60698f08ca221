#pragma once
// Decides whether a random reward may be offered now and how many reward points it carries. Advertising and
// purchase revenue becomes points (10000 per unit of money, rounded up); the player's collected points are
// the balance; a cool-down separates rewards; a reward is sized from the revenue since the last one, a
// multiplier that falls with the rewards collected today, and the balance against the target of the take
// table's fifth entry.
//
// Stored in the settings store: the balance ("Xxxs_Revenue_adTotal"), the revenue since the last reward
// ("..._BUS1"), the last rewarded ad's revenue ("..._BUS2"), the cool-down end ("Xxxs_Revenue_fixLastTime",
// local "yyyy-MM-dd HH:mm:ss") and the take entries' submission flags (Toke + "_" + four digits).
// The tables come from built-in values and the resource "config/xxxx" (the take table) and are replaced from
// remote configuration after a successful fetch.
//
// Guarded against bad tables and values: points, sums and products saturate at the ends of the 32-bit
// range, the balance is compared with the target in 64 bits, and without a fifth take entry there is no
// reward (GetReward answers 0; the multiplier uses the day's row). A cool-down end that cannot be read
// counts as over; negative seconds count as 0 and a cool-down never reaches beyond ten years from now.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "services/RdmLimtBean.h"
#include "services/TakeFix.h"
#include "services/XBean.h"

class RewardPointsManager {
public:
    static constexpr const char* TakeTableResource = "config/xxxx";
    static constexpr int MaxCooldownSeconds = 10 * 365 * 24 * 3600;

    static RewardPointsManager& Instance();

    // Reads the stored counters and the take table resource.
    RewardPointsManager();
    RewardPointsManager(const RewardPointsManager&) = delete;
    RewardPointsManager& operator=(const RewardPointsManager&) = delete;

    // kind 2: a rewarded ad; kind 1: any other ad, or a purchase.
    void SetPaid(int kind, double revenue);
    // Credits given to the player: adds to the balance, clears the revenue since the last reward, counts one
    // more reward today and starts the FixTmpSec cool-down.
    void AddRewardPoints(int n);

    bool RollRewardChance();
    int GetReward();
    void StartGiveUpCooldown();

    void StartCooldown(int seconds);
    std::string GetCooldownEnd();
    bool IsCooldownOver();

    double GetMultiplier();
    bool HasTakeTag(const TakeFix& entry, int n) const;
    static int ToPoints(double x);

    void ApplyTakeFixJson(const std::string& text);
    void ApplyLimitJson(const std::string& text);
    void ApplyConfigJson(const std::string& text);

    void SubmitTakeFix(const TakeFix& entry);
    int GetBalance() const { return _rev; }

    // The chance in percent (0 never, 100 always) that the multiplier applies, from the submission flags of
    // the fifth take entry and the balance R against its target T.
    static int MultiplierChance(bool f4, bool f3, int64_t r, int64_t t);
    static std::string TakeTagKey(const TakeFix& entry, int n);

    int RevenueSinceReward() const { return revenueSinceReward; }
    int LastRewardedRevenue() const { return lastRewardedRevenue; }
    const XBean& Config() const { return config; }
    const std::vector<TakeFix>& TakeTable() const { return _take; }
    const std::vector<RdmLimtBean>& Limits() const { return limits; }

    // Uniform integers in [lo, hi). The run's random source unless a test scripts it; empty goes back.
    using Draw = std::function<int(int lo, int hi)>;
    void SetDraw(Draw draw) { _draw = std::move(draw); }

    const std::string logTag = "Xxxs";
    const std::string balanceKey = "Xxxs_Revenue_adTotal";
    const std::string revenueSinceRewardKey = "Xxxs_Revenue_adTotal_BUS1";
    const std::string lastRewardedRevenueKey = "Xxxs_Revenue_adTotal_BUS2";
    static constexpr int pointsPerUnit = 10000;
    const std::string cooldownEndKey = "Xxxs_Revenue_fixLastTime";

private:
    int DrawRange(int lo, int hi);
    const TakeFix* FifthEntry() const;
    int64_t Target(const TakeFix& entry) const { return ToPoints(entry.Rdm); }
    void Store(const std::string& key, int value) const;

    int _rev = 0;
    int revenueSinceReward = -1;
    int lastRewardedRevenue = -1;
    std::string cooldownEnd;
    XBean config = XBean::BuiltIn();
    std::vector<TakeFix> _take;
    std::vector<RdmLimtBean> limits = RdmLimtBean::BuiltIn();
    Draw _draw;
};
