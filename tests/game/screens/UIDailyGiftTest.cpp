/*
 * Checks the free-coin part of the store: a daily claim, after which a claimed panel takes the
 * offer's place, and a rewarded ad that can pay again and again. Coins are paid and saved at the
 * tap or when the ad rewards; the burst and the sliding panels that follow must not change the
 * balance. The panels are compared with two positions recorded in the constructor, so the expected
 * places do not depend on any movement. Whether the daily offer is open depends on the save
 * manager's clock, which the tests move.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "StoreTestFixture.h"
#include "engine/storage/WriteFaultInjector.h"

using namespace hud_test;

namespace {

class UIDailyGiftTest : public StoreTestFixture {
protected:
    UIDailyGiftTest() {
        BuildStore();
        gift = &Part<UIDailyGift>("UIDailyGift");
        // Both places are read right after the store is built. Later on the panels slide, and
        // their positions would no longer tell where they belong.
        dailyPlace = Valid().LocalPosition();
        claimedRest = Claimed().LocalPosition();
    }
    engine::Transform& Valid() { return InStore("UIDailyGift/ValidPanel").transform(); }
    engine::Transform& Claimed() { return InStore("UIDailyGift/InvalidPanel").transform(); }
    // Takes the emitter's name alone and completes the path; the daily claim and the ad have an
    // emitter each.
    UIRewardCoinEmitter& Emitter(const std::string& name) {
        return Part<UIRewardCoinEmitter>(("UIDailyGift/" + name).c_str());
    }
    // The daily panel hides to the left, so the offset is subtracted from its own place.
    engine::Vector3 Hidden() const { return dailyPlace - engine::Vector3{UIDailyGift::HiddenOffset, 0, 0}; }
    // Moves the clock without running a frame, so the panels keep their places until
    // UpdateValidState is called.
    void PassTime(std::chrono::hours hours) { clock->Advance(hours); }

    nlohmann::json SavedFile() const { return nlohmann::json::parse(ReadData(SaveManager::SaveFileName)); }

    UIDailyGift* gift = nullptr;
    engine::Vector3 dailyPlace;
    engine::Vector3 claimedRest;
};

}  // namespace

TEST_F(UIDailyGiftTest, TheDailyCoinsArePaidAtTheTapThenTenCoinsFlyAndTheClaimedPanelSwapsIn) {
    // While the offer is open, a refresh leaves both panels where they were built.
    gift->UpdateValidState();
    EXPECT_EQ(Valid().LocalPosition(), dailyPlace);
    EXPECT_EQ(Claimed().LocalPosition(), claimedRest);
    const int before = Coins();

    ASSERT_TRUE(PressInStore("UIDailyGift/ValidPanel/FreeButton"));
    EXPECT_EQ(Coins(), before + SaveManager::DailyFreeCoins);
    // The offer closes with the payment and does not wait for the animation.
    EXPECT_FALSE(Saves().IsDailyGiftValid());
    const nlohmann::json file = SavedFile();
    EXPECT_EQ(file["CoinCount"]["value"], before + SaveManager::DailyFreeCoins);
    EXPECT_EQ(file["LastGotDailyFreeCoinsTime"], Record().LastGotDailyFreeCoinsTime) << "one write for both";
    EXPECT_EQ(Emitter("DailyCoinEmitter").Coins().size(), 10u);
    Run(1.05);
    EXPECT_EQ(Valid().LocalPosition(), dailyPlace) << "the panels wait for the burst";

    // The time is now 2.05 s. The burst ends at about 1.1 s and the daily panel starts then; the
    // claimed panel starts a second later, at about 2.1 s, so it has not moved yet.
    Run(1.0);  // the slide began as the coins landed
    EXPECT_NE(Valid().LocalPosition(), dailyPlace) << "the daily panel leaves first";
    EXPECT_EQ(Claimed().LocalPosition(), claimedRest) << "the claimed panel starts a second later";
    // 3.25 s in all, enough for the claimed panel's slide to finish as well.
    Run(1.2);
    EXPECT_EQ(Valid().LocalPosition(), Hidden()) << "the daily panel has left to the left";
    EXPECT_EQ(Claimed().LocalPosition(), dailyPlace) << "and the claimed panel has taken its place";
    EXPECT_EQ(Coins(), before + SaveManager::DailyFreeCoins);
}

TEST_F(UIDailyGiftTest, AGameStoppedDuringTheBurstKeepsTheDailyCoinsAndTheirClaimOnce) {
    const int before = Coins();
    ASSERT_TRUE(PressInStore("UIDailyGift/ValidPanel/FreeButton"));
    // Half a second is well inside the burst, so the game stops with coins still flying.
    Run(0.5);
    Restart();
    SaveManager::Instance().SetWallClock(clock);
    EXPECT_EQ(Coins(), before + SaveManager::DailyFreeCoins);
    EXPECT_FALSE(Saves().IsDailyGiftValid());
    // The reloaded save refuses a second grant by returning false, and the balance checked next is
    // unchanged.
    EXPECT_FALSE(Saves().GrantDailyFreeCoins());
    EXPECT_EQ(Coins(), before + SaveManager::DailyFreeCoins);
}

TEST_F(UIDailyGiftTest, DailyCoinsThatCannotBeSavedAreNotPaidAndStayClaimable) {
    const int before = Coins();
    {
        // The fault covers the press alone, so the retry at the end of the test can be written and
        // paid.
        engine::ScopedWriteFault fault(engine::WriteFault::PartialWrite);
        ASSERT_TRUE(PressInStore("UIDailyGift/ValidPanel/FreeButton"));
    }
    EXPECT_EQ(Coins(), before);
    EXPECT_TRUE(Saves().IsDailyGiftValid());
    EXPECT_TRUE(Emitter("DailyCoinEmitter").Coins().empty());
    // 3 s would be enough for the burst to land and the daily panel to slide away. Finding it in
    // place shows that neither was started.
    Run(3);
    EXPECT_EQ(Valid().LocalPosition(), dailyPlace);
    ASSERT_TRUE(PressInStore("UIDailyGift/ValidPanel/FreeButton"));
    EXPECT_EQ(Coins(), before + SaveManager::DailyFreeCoins);
}

TEST_F(UIDailyGiftTest, WithinADayTheClaimedPanelStandsInTheDailyPanelsPlaceAndAfterItTheOfferReturns) {
    // Claims through the save manager and not the button, so no swap runs and the refresh alone
    // has to place the panels.
    Saves().GetDailyFreeCoins();
    PassTime(std::chrono::hours(23));
    gift->UpdateValidState();
    EXPECT_EQ(Claimed().LocalPosition(), dailyPlace);
    EXPECT_EQ(Valid().LocalPosition(), Hidden());

    // 23 + 1 = 24 h: the offer returns at exactly a full day, not after it.
    PassTime(std::chrono::hours(1));
    gift->UpdateValidState();
    EXPECT_EQ(Valid().LocalPosition(), dailyPlace);
    EXPECT_EQ(Claimed().LocalPosition(), claimedRest);
}

TEST_F(UIDailyGiftTest, ARefreshDuringTheSwapIsNotUndoneByIt) {
    ASSERT_TRUE(PressInStore("UIDailyGift/ValidPanel/FreeButton"));
    // At 1.6 s the daily panel is sliding and the claimed one is still waiting for its turn. The
    // refresh puts both at their final places, and the rest of the swap must not move them again.
    Run(1.6);  // landed, swapping
    gift->UpdateValidState();
    // 1.6 + 2.5 = 4.1 s, later than the swap would have ended by itself.
    Run(2.5);
    EXPECT_EQ(Claimed().LocalPosition(), dailyPlace);
    EXPECT_EQ(Valid().LocalPosition(), Hidden());
}

TEST_F(UIDailyGiftTest, TheDailyCoinsArePaidOnceHoweverOftenTheButtonIsTapped) {
    const int before = Coins();
    // All four presses in this test are taken by the button, so the refusal happens behind it, and
    // the result of the press says nothing about payment.
    ASSERT_TRUE(PressInStore("UIDailyGift/ValidPanel/FreeButton"));
    ASSERT_TRUE(PressInStore("UIDailyGift/ValidPanel/FreeButton"));  // in the same frame
    Run(0.3);
    ASSERT_TRUE(PressInStore("UIDailyGift/ValidPanel/FreeButton"));  // while the coins fly: ignored
    // 0.3 + 0.9 = 1.2 s, just after the ten coins have landed. An empty emitter therefore shows
    // that the press below started no new burst.
    Run(0.9);
    EXPECT_EQ(Coins(), before + 50);
    ASSERT_TRUE(PressInStore("UIDailyGift/ValidPanel/FreeButton"));  // during the swap: nothing to claim
    EXPECT_TRUE(Emitter("DailyCoinEmitter").Coins().empty()) << "no burst for coins not granted";
    Run(3.3);
    EXPECT_EQ(Coins(), before + 50);
    EXPECT_EQ(Claimed().LocalPosition(), dailyPlace);
}

TEST_F(UIDailyGiftTest, AWatchedAdPaysFiftyEveryTimeAndAnAdNotWatchedExplainsWhy) {
    struct Case {
        const char* name;
        RecordingAds::Answer answer;
        std::vector<std::string> tips;
        int paid;
    };
    const Case cases[] = {
        {"watched", RecordingAds::Answer::Rewarded, {}, 50},
        {"watched again", RecordingAds::Answer::Rewarded, {}, 50},
        {"not ready", RecordingAds::Answer::Failed, {"Ad is not ready yet, please try again later."}, 0},
        {"skipped", RecordingAds::Answer::Skipped, {"Skip ads, lose rewards."}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Run(2.5);
        ads->calls.clear();
        // The cases share one store and their payments add up, so the balance is read anew for
        // each.
        const int before = Coins();
        ASSERT_TRUE(PressInStore("UIDailyGift/WatchVideoButton"));
        EXPECT_EQ(ads->calls, std::vector<std::string>{"ShowRewarded(daily_free_coins,UIStoreMenu)"});
        EXPECT_EQ(Coins(), before) << "nothing before the ad has rewarded";
        // The ad's answer is held back until this call, which makes it possible to check the
        // balance between the request and the reward.
        ads->AnswerRewarded(c.answer);
        EXPECT_EQ(Tips(), c.tips);
        EXPECT_EQ(Coins(), before + c.paid) << "paid when the ad rewards";
        // The paid cases come first, so for the unpaid ones the file must still hold the last paid
        // total.
        EXPECT_EQ(SavedFile()["CoinCount"]["value"], before + c.paid);
        EXPECT_EQ(Emitter("WatchVideoCoinEmitter").Coins().size(), c.paid ? 10u : 0u);
        Run(1.2);
        EXPECT_EQ(Coins(), before + c.paid);
    }
    EXPECT_TRUE(Saves().IsDailyGiftValid()) << "the ad coins leave the daily coins alone";
}

TEST_F(UIDailyGiftTest, AnAdRewardLandingDuringTheLastOnesBurstIsStillPaid) {
    const int before = Coins();
    // No time runs between the rounds, so the second reward arrives while the first one's ten
    // coins are in the air. Two payments of 50 make the 100 expected below.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(PressInStore("UIDailyGift/WatchVideoButton"));
        ads->AnswerRewarded(RecordingAds::Answer::Rewarded);
    }
    EXPECT_EQ(Coins(), before + 100) << "each is paid when its ad rewards";
    Run(1.2);
    EXPECT_EQ(Coins(), before + 100);
}
