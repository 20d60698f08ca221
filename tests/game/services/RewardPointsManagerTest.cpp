/*
 * Checks how ad and purchase revenue turns into reward points. Money paid becomes points since the
 * last reward; GetReward multiplies them by the day's multiplier, subject to a chance, a minimum,
 * a cooldown and a loaded rewarded ad. Collecting with AddRewardPoints raises the balance, resets
 * the revenue and starts the cooldown, and SubmitTakeFix lowers the balance again. The fixture
 * replaces the random draws with a script, so each reward can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "ServicesTestFixture.h"
#include "engine/time/DateTime.h"
#include "services/AnalyticsEvents.h"
#include "services/AttributionEventTable.h"
#include "services/RewardPointsManager.h"

namespace {

// The ends at which points, rewards and balances must stop instead of wrapping around.
constexpr int kIntMax = std::numeric_limits<int32_t>::max();
constexpr int kIntMin = std::numeric_limits<int32_t>::min();

class RewardPointsTest : public ServicesTestFixture {
protected:
    // The rewarded ad loaded, the draws scripted (each answers the next scripted value, else the low end).
    void SetUp() override {
        Sdk().LocalMediation().SetDefaultLoadOutcome(sdk::AdFormat::AppOpen,
                                                     sdk::LocalAdMediation::LoadOutcome::NoFill);
        PlatformServices::Instance().InitAds();
        Engine().Advance(1.5, kFrame);
        Prefs().DeleteKey(AdManagerBase::CooldownKey);
        // A draw counts as a hit when it is below the chance, so the low end of 0 passes any
        // partial chance. Tests that need a miss have to script it.
        Points().SetDraw([this](int lo, int hi) {
            draws.push_back({lo, hi});
            if (scripted.empty()) return lo;
            const int value = scripted.front();
            scripted.pop_front();
            return value;
        });
    }
    RewardPointsManager& Points() { return RewardPointsManager::Instance(); }
    // Writes the day's count straight into the player record, without the balance, revenue and
    // cooldown changes of a collected reward.
    void SetToday(int rewardsToday) {
        PlayManStore::Instance().Bean()->adNumDay = rewardsToday;
        PlayManStore::Instance().Save();
    }
    // Makes the revenue since the last reward `points` (it starts at -1 on a first run).
    void SetRevenueSinceReward(int points) {
        // Payments add to the revenue, so only the difference is paid. From -1 to 120 that is 121
        // points, or 0.0121.
        const double missing = static_cast<double>(points) - Points().RevenueSinceReward();
        // ToPoints rounds up, so the tiny amount taken off keeps a floating-point excess from
        // adding a point. The format 1 leaves the last rewarded revenue as it is.
        Points().SetPaid(1, missing / 10000.0 - 1e-9);
        // Matters for kIntMax: a single payment gives at most kIntMax points, which from -1
        // reaches kIntMax - 1. The extra 0.00001 is a tenth of a point and rounds up to the
        // missing one.
        if (Points().RevenueSinceReward() != points) Points().SetPaid(1, 1e-5);  // rounding left it one short
        ASSERT_EQ(Points().RevenueSinceReward(), points);
    }
    // The limits and flags under test belong to the fifth entry. at() throws when a test has
    // loaded a shorter table.
    const TakeFix& Fifth() { return Points().TakeTable().at(4); }
    void SetFlag(int n) { Prefs().SetInt(RewardPointsManager::TakeTagKey(Fifth(), n), 1); }

    std::deque<int> scripted;
    // The bounds of each draw asked for, in order, so a test can check how often and from which
    // range the code draws.
    std::vector<std::pair<int, int>> draws;
};

TEST(RewardPointsConversion, PointsRoundUpAndSaturate) {
    const struct {
        double money;
        int points;
    } cases[] = {{0.008, 80},         {0.015, 150},         {0.0125, 125},   {0, 0},
                 {0.00001, 1},        {-0.00001, 0},        {1e10, kIntMax}, {-1e10, kIntMin},
                 {INFINITY, kIntMax}, {-INFINITY, kIntMin}, {NAN, 0}};
    for (const auto& c : cases) EXPECT_EQ(RewardPointsManager::ToPoints(c.money), c.points) << c.money;
}

TEST(RewardPointsDecision, TheMultiplierChanceFollowsTheFlagsAndTheBalance) {
    const int64_t t = 3000;  // T/3 = 1000, T/2 = 1500, 3T = 9000, 4T = 12000
    // The chance is out of 100. The limits belong to the lower band: with a target of 3000, a
    // balance of 1000 still gives 51 under F4 and 1500 still gives 31, but 1501 gives 100. The
    // balance may be negative, since submissions can take it below zero.
    const struct {
        const char* row;
        bool f4, f3;
        int64_t r;
        int chance;
    } cases[] = {
        {"F4, R <= T/3", true, false, 1000, 51},
        {"F4, T/3 < R <= T/2", true, false, 1500, 31},
        {"F4, R > T/2", true, false, 1501, 100},
        {"F4 wins over F3", true, true, 0, 51},
        {"F3, R <= T/3", false, true, -5, 91},
        {"F3, T/3 < R <= T/2", false, true, 1001, 81},
        {"F3, R > T/2", false, true, 99999, 61},
        {"neither, R >= 4T", false, false, 12000, 0},
        {"neither, 3T <= R < 4T", false, false, 9000, 61},
        {"neither, R just below 3T", false, false, 8999, 100},
        {"neither, nothing collected", false, false, 0, 100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RewardPointsManager::MultiplierChance(c.f4, c.f3, c.r, t), c.chance) << c.row;
    // With no target at all, nothing collected counts as at least four targets and at most a third.
    EXPECT_EQ(RewardPointsManager::MultiplierChance(false, false, 0, 0), 51);
    // A target near the top of the range: 3T and 4T do not wrap around.
    EXPECT_EQ(RewardPointsManager::MultiplierChance(false, false, kIntMax, kIntMax), 100);
}

TEST_F(RewardPointsTest, AFirstRunBasesTheFirstRewardOnADrawnLastRewardedRevenue) {
    // -1 marks a run in which no revenue has been counted yet, as distinct from 0 after a
    // collected reward.
    EXPECT_EQ(Points().RevenueSinceReward(), -1);
    EXPECT_GE(Points().LastRewardedRevenue(), 80);
    EXPECT_LT(Points().LastRewardedRevenue(), 150);
    // The drawn value is stored, so a restart need not draw another.
    EXPECT_EQ(Prefs().GetInt(Points().lastRewardedRevenueKey), Points().LastRewardedRevenue());
    SetToday(5);
    // While the revenue is -1, the last rewarded revenue serves as the base: a drawn 80 would give
    // 800 at the multiplier of 10.
    EXPECT_EQ(Points().GetReward(), Points().LastRewardedRevenue() * 10);
}

TEST_F(RewardPointsTest, PaidRevenueBecomesPointsAndOnlyRewardedAdsSetTheLastRewardedRevenue) {
    SetRevenueSinceReward(0);
    // The first run's last rewarded revenue is drawn from 80 to 149, so it can never be the 150 paid here.
    const int last = Points().LastRewardedRevenue();
    Points().SetPaid(1, 0.015);
    EXPECT_EQ(Points().RevenueSinceReward(), 150);
    EXPECT_EQ(Points().LastRewardedRevenue(), last) << "only a rewarded ad sets it";
    // Format 2 is the rewarded ad: its 125 points are added to the 150 and also become the new
    // last rewarded revenue.
    Points().SetPaid(2, 0.0125);
    EXPECT_EQ(Points().RevenueSinceReward(), 275);
    EXPECT_EQ(Points().LastRewardedRevenue(), 125);
    EXPECT_EQ(Prefs().GetInt(Points().revenueSinceRewardKey), 275);
    Points().SetPaid(1, 1e12);
    EXPECT_EQ(Points().RevenueSinceReward(), kIntMax) << "saturates instead of wrapping";
}

struct RewardCase {
    const char* name;
    int rewardsToday;
    int base;
    // Answers for the scripted draws. When ads are removed, the draw itself becomes the reward.
    std::vector<int> draws;
    bool adsRemoved;
    int reward;
};

// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const RewardCase& c, std::ostream* os) {
    *os << c.name;
}

// Takes only the parameter interface, because the fixture already brings in the test base class;
// TestWithParam would add a second one.
class RewardSizeTest : public RewardPointsTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardSizeTest, IsTheBaseTimesTheDaysMultiplierAboveTheMinimum) {
    const RewardCase& c = GetParam();
    SetToday(c.rewardsToday);
    SetRevenueSinceReward(c.base);
    if (c.adsRemoved) RemoveAds();
    scripted.assign(c.draws.begin(), c.draws.end());
    EXPECT_EQ(Points().GetReward(), c.reward);
}

// 120 points times 10 gives 1200, and from the eleventh reward times 8 gives 960. At 0.8, a base
// of 120 gives 96, which is under the minimum and becomes 0, while 200 gives 160. With ads
// removed, the drawn 120 is paid without the multiplier and the drawn 99 falls under the minimum.
INSTANTIATE_TEST_SUITE_P(BuiltInTables, RewardSizeTest,
                         ::testing::Values(RewardCase{"FiveToday", 5, 120, {}, false, 1200},
                                           RewardCase{"TenTodayStillTimesTen", 10, 120, {}, false, 1200},
                                           RewardCase{"ElevenTodayTimesEight", 11, 120, {}, false, 960},
                                           RewardCase{
                                               "FiftyFiveTodayFallsBelowTheMinimum", 55, 120, {}, false, 0},
                                           RewardCase{"FiftyFiveTodayLargeBase", 55, 200, {}, false, 160},
                                           RewardCase{"AdsRemovedAboveTheMinimum", 5, 120, {120}, true, 120},
                                           RewardCase{"AdsRemovedBelowTheMinimum", 5, 120, {99}, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardPointsTest, ThePartialChancesDrawOncePerReward) {
    SetFlag(4);  // F4 with a balance of 0: 51 in 100
    SetToday(5);
    SetRevenueSinceReward(120);
    // 50 is below the chance of 51, so the multiplier applies. The 51 further down misses, and the
    // base is paid as it is. GetReward leaves the revenue alone, so both calls start from 120.
    scripted = {50};
    EXPECT_EQ(Points().GetReward(), 1200);
    scripted = {51};
    EXPECT_EQ(Points().GetReward(), 120);
    EXPECT_EQ(draws, (std::vector<std::pair<int, int>>{{0, 100}, {0, 100}}));
}

TEST_F(RewardPointsTest, ARewardOfNothingBecomesAFewPointsThatTheMinimumTurnsToZero) {
    // A multiplier of 0 makes the product nothing, and a draw from 0 to 5 takes its place.
    Points().ApplyLimitJson(R"([{"LimtA": 100, "Ctr": 0}])");
    SetRevenueSinceReward(120);
    scripted = {4};
    EXPECT_EQ(Points().GetReward(), 0);
    EXPECT_EQ(draws.back(), (std::pair<int, int>{0, 5}));
    Points().ApplyConfigJson(R"({"MinRdm": 0})");
    // With the minimum at 0 the drawn 3 gets through. A chance of 100 takes no draw; if it did, it
    // would use up this scripted value.
    scripted = {3};
    EXPECT_EQ(Points().GetReward(), 3);
}

TEST_F(RewardPointsTest, HugeMultipliersAndBasesSaturate) {
    Points().ApplyLimitJson(R"([{"LimtA": 100, "Ctr": 1e12}])");
    SetRevenueSinceReward(kIntMax);
    EXPECT_EQ(Points().GetReward(), kIntMax);
}

TEST_F(RewardPointsTest, WithoutAFifthTakeEntryThereIsNoReward) {
    // Fifth() cannot be used after this. GetReward has to notice the missing entry itself, also
    // for a player without ads.
    Points().ApplyTakeFixJson(R"([{"Toke": "a", "Rdm": 1}, {"Toke": "b"}, {"Toke": "c"}, {"Toke": "d"}])");
    ASSERT_EQ(Points().TakeTable().size(), 4u);
    SetRevenueSinceReward(5000);
    EXPECT_EQ(Points().GetReward(), 0);
    RemoveAds();
    EXPECT_EQ(Points().GetReward(), 0);
    SetToday(15);
    // 15 rewards today fall into the row that gives 8; the flag and balance checks need the fifth
    // entry and drop out.
    EXPECT_EQ(Points().GetMultiplier(), 8) << "the multiplier falls back to the day's row";
}

TEST_F(RewardPointsTest, NoRewardWhileCoolingDownOrWithoutARewardedAd) {
    SetToday(5);
    SetRevenueSinceReward(120);
    Points().StartGiveUpCooldown();
    EXPECT_EQ(Points().GetReward(), 0);
    // The give-up cooldown lasts 120 seconds, so one second more is past its end.
    Advance(121);
    EXPECT_EQ(Points().GetReward(), 1200);

    // Only later loads fail: the ad already loaded is shown and used up, and its replacement gets
    // no fill.
    Sdk().LocalMediation().SetDefaultLoadOutcome(sdk::AdFormat::Rewarded,
                                                 sdk::LocalAdMediation::LoadOutcome::NoFill);
    Ads().ShowRewarded("RandomRewardPopupUI", "RandomRewardPopupUI", {}, {}, {});
    Frame();
    presenter->Finish(sdk::PresentationResult::Skipped);
    Advance(1);
    ASSERT_FALSE(Ads().IsRewardedReady());
    // Waits longer than a 120-second cooldown, so the missing ad is what stops the reward below.
    Advance(200);
    EXPECT_EQ(Points().GetReward(), 0);
    EXPECT_FALSE(Points().RollRewardChance());
}

TEST_F(RewardPointsTest, TheChanceIsDrawnAgainstXRandom) {
    // The chance is 80 in 100: a draw of 79 still wins and 80 does not.
    scripted = {79};
    EXPECT_TRUE(Points().RollRewardChance());
    scripted = {80};
    EXPECT_FALSE(Points().RollRewardChance());
    Points().StartCooldown(10);
    // 0 would win any draw, so the refusal can only come from the cooldown.
    scripted = {0};
    EXPECT_FALSE(Points().RollRewardChance());
}

struct MultiplierCase {
    const char* name;
    int rewardsToday;
    int64_t balance;  // through AddRewardPoints
    bool flag3;
    double multiplier;
};

void PrintTo(const MultiplierCase& c, std::ostream* os) {
    *os << c.name;
}

class MultiplierTest : public RewardPointsTest, public ::testing::WithParamInterface<MultiplierCase> {};

TEST_P(MultiplierTest, FallsWithTheRewardsCollectedToday) {
    const MultiplierCase& c = GetParam();
    if (c.balance) Points().AddRewardPoints(static_cast<int>(c.balance));
    // Has to follow AddRewardPoints, which counts a reward for today itself; the other way round,
    // the case would run with one reward too many.
    SetToday(c.rewardsToday);
    if (c.flag3) SetFlag(3);
    EXPECT_DOUBLE_EQ(Points().GetMultiplier(), c.multiplier);
}

// The fifth entry's target is 50000. A balance of 150000 is three targets and forces 0.8, while
// 149999 still takes the day's row with 10. The third submission's flag forces 0.8 as well, even
// with no reward today. Counts beyond the last limit stay on the last row, so 500 gives the same
// as 51.
INSTANTIATE_TEST_SUITE_P(
    BuiltInTable, MultiplierTest,
    ::testing::Values(MultiplierCase{"None", 0, 0, false, 10}, MultiplierCase{"Ten", 10, 0, false, 10},
                      MultiplierCase{"Eleven", 11, 0, false, 8}, MultiplierCase{"Thirty", 30, 0, false, 5},
                      MultiplierCase{"FortyOne", 41, 0, false, 1}, MultiplierCase{"Fifty", 50, 0, false, 1},
                      MultiplierCase{"FiftyOne", 51, 0, false, 0.8},
                      MultiplierCase{"Hundreds", 500, 0, false, 0.8},
                      MultiplierCase{"ThirdSubmission", 0, 0, true, 0.8},
                      MultiplierCase{"BalanceAtThreeTargets", 0, 150000, false, 0.8},
                      MultiplierCase{"BalanceBelowThreeTargets", 0, 149999, false, 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardPointsTest, RemoteMultiplierRowsAreSearchedInTableOrder) {
    // The first row whose limit covers the day wins, so 5 stops at the limit of 50 although the
    // row for 10 fits more closely. A remote table therefore has to list its limits in rising
    // order.
    Points().ApplyLimitJson(R"([{"LimtA": 50, "Ctr": 1}, {"LimtA": 10, "Ctr": 10}])");
    SetToday(5);
    EXPECT_EQ(Points().GetMultiplier(), 1);
    SetToday(60);
    EXPECT_EQ(Points().GetMultiplier(), 10) << "no row qualifies: the last row";
}

TEST_F(RewardPointsTest, ACollectedRewardCountsTheDayResetsTheRevenueAndStartsTheCooldown) {
    SetRevenueSinceReward(300);
    Points().AddRewardPoints(1200);
    EXPECT_EQ(Points().GetBalance(), 1200);
    EXPECT_EQ(Prefs().GetInt(Points().balanceKey), 1200);
    EXPECT_EQ(Points().RevenueSinceReward(), 0);
    EXPECT_EQ(PlayManStore::Instance().GetAdNumDay(), 1);
    // The end is stored as formatted text, so the expected time is put through the same formatter.
    EXPECT_EQ(Points().GetCooldownEnd(), engine::FormatDateTime(clock->Now() + std::chrono::seconds(120)));
    Points().AddRewardPoints(kIntMax);
    EXPECT_EQ(Points().GetBalance(), kIntMax);
}

TEST_F(RewardPointsTest, CooldownsAddUpSurviveARestartAndABadOneCountsAsOver) {
    const auto start = clock->Now();
    Points().StartGiveUpCooldown();
    Points().StartGiveUpCooldown();
    // The second cooldown is added to the end of the first, not to the present time: 120 and 120
    // make 240.
    EXPECT_EQ(Points().GetCooldownEnd(), engine::FormatDateTime(start + std::chrono::seconds(240)));

    RestartRun();
    EXPECT_FALSE(RewardPointsManager::Instance().IsCooldownOver());
    clock->Advance(std::chrono::seconds(240));
    EXPECT_TRUE(RewardPointsManager::Instance().IsCooldownOver());

    Prefs().DeleteKey(RewardPointsManager::Instance().cooldownEndKey);
    EXPECT_TRUE(RewardPointsManager::Instance().IsCooldownOver());
    // An end that cannot be read must not block rewards for good, and the next cooldown then
    // counts from now.
    Prefs().SetString(RewardPointsManager::Instance().cooldownEndKey, "next tuesday");
    EXPECT_TRUE(RewardPointsManager::Instance().IsCooldownOver());
    RewardPointsManager::Instance().StartCooldown(30);
    EXPECT_EQ(RewardPointsManager::Instance().GetCooldownEnd(),
              engine::FormatDateTime(clock->Now() + std::chrono::seconds(30)));
    // Each call asks for about 68 years, so adding them up naively could push the end past what
    // the date format can hold.
    RewardPointsManager::Instance().StartCooldown(kIntMax);
    RewardPointsManager::Instance().StartCooldown(kIntMax);
    EXPECT_TRUE(engine::ParseDateTime(RewardPointsManager::Instance().GetCooldownEnd()).has_value())
        << "the end stays a readable date";
}

TEST_F(RewardPointsTest, RemoteTablesReplaceOnlyWhenReadable) {
    // These have to be copies: references would follow the manager's tables, and the comparisons
    // below would pass whatever happened.
    const std::vector<TakeFix> take = Points().TakeTable();
    const std::vector<RdmLimtBean> limits = Points().Limits();
    const XBean config = Points().Config();
    // Valid JSON is not enough. An empty list is refused, and one entry with a wrong type or an
    // unknown kind such as Egg rejects the whole table.
    for (const char* bad : {"", "not json", "{}", "[]", "[1, 2]", R"([{"ID": "one"}])",
                            R"([{"Targets": [{"Type": "Egg"}]}])"}) {
        Points().ApplyTakeFixJson(bad);
        EXPECT_EQ(Points().TakeTable(), take) << bad;
    }
    for (const char* bad : {"", "[]", R"({"LimtA": 1})", R"([{"LimtA": 1, "Ctr": "x"}])"}) {
        Points().ApplyLimitJson(bad);
        EXPECT_EQ(Points().Limits(), limits) << bad;
    }
    // A negative duration and a number given as text also reject the whole record, not just the
    // one key.
    for (const char* bad : {"", "[]", R"({"FixTmpSec": -1})", R"({"MinRdm": "100"})"}) {
        Points().ApplyConfigJson(bad);
        EXPECT_EQ(Points().Config(), config) << bad;
    }

    // A number that is too large is cut to kIntMax, not refused. The record is replaced as a
    // whole, so keys left out do not keep the values in force before.
    Points().ApplyConfigJson(R"({"FixTmpSec": 30, "XRandom": 1e20})");
    EXPECT_EQ(Points().Config(), (XBean{30, 30, 120, kIntMax})) << "absent keys take the record's defaults";
    Points().ApplyLimitJson(R"([{"LimtA": 3, "Ctr": 2.5}])");
    EXPECT_EQ(Points().Limits(), (std::vector<RdmLimtBean>{{3, 2.5}}));
    // A kind may be given by name or by number: the Type of 0 is read as Coin, and the missing Num
    // as 0.
    Points().ApplyTakeFixJson(
        R"([{"ID": 9, "Toke": "t", "Rdm": 0.25, "Targets": [{"Type": "NormalEgg", "Num": 2}], "Rewards": [{"Type": "Diamond", "Num": 3}, {"Type": 0}]}])");
    ASSERT_EQ(Points().TakeTable().size(), 1u);
    EXPECT_EQ(
        Points().TakeTable()[0],
        (TakeFix{
            9, "t", 0.25, {{TargetKind::NormalEgg, 2}}, {{RewardKind::Diamond, 3}, {RewardKind::Coin, 0}}}));
}

TEST_F(RewardPointsTest, ASubmissionSetsItsFlagOnceAndLowersTheBalance) {
    // The event is looked up by the entry's name and the four-digit submission number, so the
    // first submission of the fifth entry is take_05_0001.
    AttributionEventTable::Instance().ReadText("take_05_0001\ntoksub");
    Points().AddRewardPoints(80000);
    Points().SubmitTakeFix(Fifth());
    EXPECT_TRUE(Points().HasTakeTag(Fifth(), 1));
    // Holds the number of the next submission, so it reads 2 after the first one.
    EXPECT_EQ(Prefs().GetInt(Points().balanceKey + "take_05"), 2);
    // A submission takes the target of 50000 off the balance: 80000 leaves 30000.
    EXPECT_EQ(Points().GetBalance(), 30000);
    EXPECT_EQ(Sdk().LocalAttributionService().Recorded().Last("TrackEvent")->args.front(), "toksub");
    Points().SubmitTakeFix(Fifth());
    EXPECT_TRUE(Points().HasTakeTag(Fifth(), 2));
    // The submission itself does not check the balance, so the second takes 30000 down to -20000,
    // and that debt is kept.
    EXPECT_EQ(Points().GetBalance(), -20000);
}

}  // namespace
