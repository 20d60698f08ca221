// A grant and its claim go to disk in one write; a write that fails takes both back.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../GameTestFixture.h"
#include "data/Save.h"
#include "data/SaveManager.h"
#include "engine/storage/WriteFaultInjector.h"

using namespace std::chrono_literals;

namespace {

// Gives the manager the test's clock and notes the coin count at each save-updated event. The
// length of the list tells how often the screens were told, and its last entry what they saw.
class SaveManagerGrantsTest : public GameTestFixture {
protected:
    SaveManagerGrantsTest() {
        SaveManager::Instance().SetWallClock(clock);
        SaveManager::Instance().OnSaveUpdated.Add([this] { announced.push_back(S().CoinCount().Value()); });
    }
    SaveManager& M() { return SaveManager::Instance(); }
    ::Save& S() { return M().Save(); }
    // Parses the file anew on each call, so a check through it proves what reached the disk and
    // not what memory holds.
    nlohmann::json File() const { return nlohmann::json::parse(ReadData(SaveManager::SaveFileName)); }

    std::vector<int> announced;  // the coins each save-updated event saw
};

}  // namespace

// Grant() lets the callback change the record, then writes it once. When the write fails or the
// callback returns false, the record goes back to its state before the call.
TEST_F(SaveManagerGrantsTest, AGrantIsOneWriteAndAFailedWriteTakesEveryChangeBack) {
    M().GetCoin(10);
    announced.clear();
    ASSERT_TRUE(M().Grant([](::Save& s) {
        SaveManager::AddReward(s, RewardType::Coin, 5);
        SaveManager::AddReward(s, RewardType::Rotate, 2);
        s.Claims.push_back("a");
        return true;
    }));
    // The 10 coins from before plus 5 make 15. A single entry shows that two rewards and a claim
    // shared one event.
    EXPECT_EQ(announced, std::vector<int>{15}) << "one write";
    EXPECT_EQ(File()["CoinCount"]["value"], 15);
    EXPECT_EQ(File()["RotateCount"]["value"], 2);
    EXPECT_EQ(File()["Claims"], nlohmann::json::array({"a"}));

    for (const auto fault :
         {engine::WriteFault::PartialWrite, engine::WriteFault::FileSync, engine::WriteFault::Rename}) {
        SCOPED_TRACE(static_cast<int>(fault));
        // Cleared on each pass, so the last entry checked below belongs to this fault.
        announced.clear();
        engine::ScopedWriteFault failing(fault);
        // The callback touches counters, a list of flags, strings, a plain flag and the claims, so
        // a member left out of the way back would show.
        EXPECT_FALSE(M().Grant([](::Save& s) {
            SaveManager::AddReward(s, RewardType::Coin, 100);
            SaveManager::AddReward(s, RewardType::Refresh, 1);
            s.DailyLoginGifts[0] = true;
            s.LastGetDailyGiftTime = "2024-03-10 10:00:00";
            s.LastFreeDrawTime = "2024-03-10 10:00:00";
            s.IsBoughtRemoveAds = true;
            s.Claims.push_back("b");
            return true;
        }));
        EXPECT_EQ(S().CoinCount().Value(), 15);
        EXPECT_EQ(S().RefreshCount().Value(), 0);
        EXPECT_FALSE(S().DailyLoginGifts[0]);
        EXPECT_TRUE(S().LastGetDailyGiftTime.empty());
        EXPECT_TRUE(S().LastFreeDrawTime.empty());
        EXPECT_FALSE(S().IsBoughtRemoveAds);
        EXPECT_EQ(S().Claims, std::vector<std::string>{"a"});
        // The number of events is left open; what counts is that the last one carries the restored
        // 15 coins.
        ASSERT_FALSE(announced.empty());
        EXPECT_EQ(announced.back(), 15) << "the screens hear of the record as it is again";
    }
    EXPECT_EQ(File()["CoinCount"]["value"], 15);

    announced.clear();
    EXPECT_FALSE(M().Grant([](::Save& s) {
        SaveManager::AddReward(s, RewardType::Coin, 1);
        return false;  // changed its mind
    }));
    EXPECT_EQ(S().CoinCount().Value(), 15);
    EXPECT_TRUE(announced.empty()) << "nothing written";
}

// GrantOnce() stores the claim together with the goods. A second call finds the claim and returns
// false without adding coins, also after a restart, so the count stays at 1000.
TEST_F(SaveManagerGrantsTest, AOneTimeClaimGrantsOnceEvenAcrossRuns) {
    const auto goods = [](::Save& s) { SaveManager::AddReward(s, RewardType::Coin, 1000); };
    ASSERT_TRUE(M().GrantOnce(SaveManager::FBLoginClaim, goods));
    EXPECT_FALSE(M().GrantOnce(SaveManager::FBLoginClaim, goods));
    Restart();
    // The clock was set on the manager of the earlier run, so the new run needs it again.
    SaveManager::Instance().SetWallClock(clock);
    EXPECT_TRUE(M().HasClaim(SaveManager::FBLoginClaim));
    EXPECT_FALSE(M().GrantOnce(SaveManager::FBLoginClaim, goods));
    EXPECT_EQ(S().CoinCount().Value(), 1000);

    M().ForgetClaim(SaveManager::FBLoginClaim);
    EXPECT_FALSE(File().contains("Claims")) << "an empty list is not written";
    // An empty claim is refused, and so is one a single character over the limit.
    EXPECT_FALSE(M().GrantOnce("", goods));
    EXPECT_FALSE(M().GrantOnce(std::string(::Save::MaxClaimLength + 1, 'x'), goods));
}

TEST_F(SaveManagerGrantsTest, CountersStopAtTheirLimits) {
    // INT_MAX - 5 plus 100 would overflow an int, so the sum stops at INT_MAX. Below, 3 - 10 stops
    // at 0 in the same way.
    S().CoinCount().Value(INT_MAX - 5);
    ASSERT_TRUE(M().GrantCoins(100));
    EXPECT_EQ(S().CoinCount().Value(), INT_MAX);
    S().RotateCount().Value(3);
    ASSERT_TRUE(M().Grant([](::Save& s) {
        SaveManager::AddReward(s, RewardType::Rotate, -10);
        return true;
    }));
    EXPECT_EQ(S().RotateCount().Value(), 0);
}

// The day mark and its coins must succeed or fail together, or a player could lose the day without
// getting the coins.
TEST_F(SaveManagerGrantsTest, TheDailyGiftsDayAndCoinsAreOneWriteAndAFailedOneLeavesTheDayOpen) {
    const auto coinsOfDay = [](int day) { return day * 10; };
    int day = 0;
    {
        engine::ScopedWriteFault failing(engine::WriteFault::Rename);
        EXPECT_FALSE(M().GrantDailyGift(day, coinsOfDay));
    }
    // A refused or failed claim sets day to -1; real days start at 1, and day 1 is index 0 in
    // DailyLoginGifts.
    EXPECT_EQ(day, -1);
    EXPECT_FALSE(M().IsGotDailyGiftToday());
    ASSERT_TRUE(M().GrantDailyGift(day, coinsOfDay));
    EXPECT_EQ(day, 1);
    EXPECT_EQ(File()["CoinCount"]["value"], 10);
    EXPECT_EQ(File()["DailyLoginGifts"][0], true);
    EXPECT_FALSE(M().GrantDailyGift(day, coinsOfDay)) << "one a day";
    clock->Advance(24h);
    // Day 2 gives 20 coins on top of the 10 from day 1, which makes 30.
    ASSERT_TRUE(M().GrantDailyGift(day, coinsOfDay));
    EXPECT_EQ(day, 2);
    EXPECT_EQ(S().CoinCount().Value(), 30);
}

TEST_F(SaveManagerGrantsTest, TheFreeCoinsAndTheFreeSpinAreClaimedWithWhatTheyGive) {
    {
        // Both grants fail inside this block. The fault must end with it, because the same claims
        // have to succeed afterwards.
        engine::ScopedWriteFault failing(engine::WriteFault::Rename);
        EXPECT_FALSE(M().GrantDailyFreeCoins());
        EXPECT_FALSE(
            M().GrantDailyFreeDraw([](::Save& s) { SaveManager::AddReward(s, RewardType::Coin, 7); }));
    }
    EXPECT_TRUE(M().IsDailyGiftValid());
    // The draw's time is also kept in a stored setting outside the record, so undoing the record
    // alone would still block the spin.
    EXPECT_FALSE(M().IsGotDailyFreeDrawToday()) << "the setting is put back too";
    EXPECT_EQ(S().CoinCount().Value(), 0);

    ASSERT_TRUE(M().GrantDailyFreeCoins());
    EXPECT_FALSE(M().GrantDailyFreeCoins());
    ASSERT_TRUE(M().GrantDailyFreeDraw([](::Save& s) { SaveManager::AddReward(s, RewardType::Coin, 7); }));
    EXPECT_FALSE(M().GrantDailyFreeDraw([](::Save& s) { SaveManager::AddReward(s, RewardType::Coin, 7); }));
    EXPECT_TRUE(M().IsGotDailyFreeDrawToday());
    EXPECT_EQ(File()["CoinCount"]["value"], SaveManager::DailyFreeCoins + 7);
    EXPECT_EQ(File()["LastFreeDrawTime"], "2024-03-10 10:00:00");
}

TEST(SaveClaimsTest, ClaimsRoundTripAndAreCutToWhatTheRecordHolds) {
    Save original;
    original.Claims = {"FBLoginReward", "order:order-3"};
    Save read;
    ASSERT_TRUE(read.PopulateFromJson(original.ToJson()));
    EXPECT_EQ(read.Claims, original.Claims);

    nlohmann::json many = nlohmann::json::array();
    for (size_t i = 0; i < Save::MaxClaims + 20; ++i) many.push_back("c" + std::to_string(i));
    // A number, an empty string and an overlong one go in front and are dropped on reading. The c1
    // behind them comes first, so the later c1 is the repeat, and the order kept is c1, c0, c2.
    // That leaves MaxClaims + 20 different claims, and the front of the list survives the cut.
    many.insert(many.begin(), {7, "", std::string(Save::MaxClaimLength + 1, 'x'), "c1"});
    Save cut;
    ASSERT_TRUE(cut.PopulateFromJson(nlohmann::json{{"Claims", many}}.dump()));
    ASSERT_EQ(cut.Claims.size(), Save::MaxClaims);
    EXPECT_EQ(cut.Claims.front(), "c1");
    EXPECT_EQ(cut.Claims[1], "c0") << "the repeat was dropped";
}
