/*
 * Checks that the login reward is paid exactly once, whatever interrupts it. A tap leads to a
 * login result, which saves coins and claim together, then writes the settings key and starts the
 * coin burst; the button hides when the burst calls back. The tests cut this path at different
 * points, by restarting the run, deleting the key or making the write fail, and then compare the
 * coins, the claim and the button.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

#include "ServicesTestFixture.h"
#include "data/SaveManager.h"
#include "engine/storage/WriteFaultInjector.h"
#include "services/FBLoginBtn.h"

namespace {

class FBLoginBtnTest : public ServicesTestFixture {
protected:
    void SetUp() override { SaveManager::Instance().SetWallClock(clock); }
    FBLoginBtn& AddButton() {
        engine::GameObject& object = Scene().CreateUIObject("FBLoginBtn");
        // The emitter is set while the component is being added. It records each burst and keeps
        // the done callback, so a test decides when the burst ends, or that it never does.
        return object.AddComponentWith<FBLoginBtn>([this](FBLoginBtn& b) {
            b._coinEmitter = [this](int count, std::function<void()> done, int creditShown) {
                bursts.push_back(count);
                shown.push_back(creditShown);
                pendingBurst = std::move(done);
            };
        });
    }
    int Coins() { return SaveManager::Instance().Save().CoinCount().Value(); }

    // Parses the file as written to storage, so a change held only in memory does not pass.
    nlohmann::json SavedFile() const { return nlohmann::json::parse(ReadData(SaveManager::SaveFileName)); }

    std::vector<int> bursts;
    std::vector<int> shown;
    std::function<void()> pendingBurst;
};

TEST_F(FBLoginBtnTest, TheFirstTapCreditsTheRewardWithItsClaimAndHidesTheButtonAfterTheBurst) {
    FBLoginBtn& button = AddButton();
    // A handle is kept so the object can still be looked at after the burst has ended and the
    // button is gone from view.
    const engine::Handle<engine::GameObject> object(&button.gameObject());
    const int before = Coins();
    button.onLgoinClick();
    EXPECT_TRUE(FBLoginBtn::IsClaimed());
    EXPECT_EQ(Coins(), before + 1000) << "credited with the claim, not only at the end of the burst";
    const nlohmann::json file = SavedFile();
    EXPECT_EQ(file["CoinCount"]["value"], before + 1000);
    EXPECT_EQ(file["Claims"], nlohmann::json::array({SaveManager::FBLoginClaim})) << "in the same write";
    EXPECT_EQ(Prefs().GetInt(FBLoginBtn::ClaimedKey, 0), 1);
    EXPECT_EQ(bursts, std::vector<int>{15});
    EXPECT_EQ(shown, std::vector<int>{1000});
    EXPECT_TRUE(object->activeSelf()) << "visible until the burst ends";

    // The claim already stands, so both calls must leave the coins at before + 1000 and start no
    // second burst.
    button.onLgoinClick();  // a second tap during the burst
    button.OnLoginResult(true);  // or a second answer of the login
    EXPECT_EQ(Coins(), before + 1000);
    EXPECT_EQ(bursts.size(), 1u);

    pendingBurst();
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(FBLoginBtnTest, AClaimInterruptedDuringTheBurstKeepsItsCoinsAndTheButtonStaysGone) {
    AddButton().onLgoinClick();
    const int coins = Coins();
    RestartRun();  // the burst never finished
    // The clock is set again after the restart and before the save is used, as SetUp did for the
    // first run.
    SaveManager::Instance().SetWallClock(clock);
    EXPECT_EQ(Coins(), coins);
    FBLoginBtn& again = AddButton();
    EXPECT_FALSE(again.gameObject().activeSelf());
    // Even a successful login reaching the hidden button must not pay again.
    again.OnLoginResult(true);
    EXPECT_EQ(Coins(), coins);
}

// The save is written first; a run that ended before the settings key followed still knows the claim.
TEST_F(FBLoginBtnTest, TheSavesClaimAloneKeepsTheRewardTakenAndBringsTheSettingBack) {
    AddButton().onLgoinClick();
    const int coins = Coins();
    // Leaves the claim in the save only, the state of a run that stopped between the two writes.
    Prefs().DeleteKey(FBLoginBtn::ClaimedKey);
    ASSERT_TRUE(Prefs().Save().ok());
    RestartRun();
    SaveManager::Instance().SetWallClock(clock);
    EXPECT_TRUE(FBLoginBtn::IsClaimed());
    FBLoginBtn& again = AddButton();
    EXPECT_FALSE(again.gameObject().activeSelf());
    // The key is back after the button was added, restored from the claim in the save.
    EXPECT_EQ(Prefs().GetInt(FBLoginBtn::ClaimedKey, 0), 1);
    again.OnLoginResult(true);
    EXPECT_EQ(Coins(), coins);
}

TEST_F(FBLoginBtnTest, ARewardWhoseClaimCannotBeSavedIsNotPaidAndCanBeTakenLater) {
    FBLoginBtn& button = AddButton();
    const int before = Coins();
    {
        // The save fails at its rename step. The fault lasts only for this block, so the later tap
        // can write normally.
        engine::ScopedWriteFault fault(engine::WriteFault::Rename);
        button.onLgoinClick();
    }
    // The failed save takes the coins back as well. Coins kept without a claim could be earned
    // again with each tap.
    EXPECT_EQ(Coins(), before);
    EXPECT_FALSE(FBLoginBtn::IsClaimed());
    EXPECT_FALSE(Prefs().HasKey(FBLoginBtn::ClaimedKey));
    // The burst must wait for a successful save, or the player would see coins that were not paid.
    EXPECT_TRUE(bursts.empty());
    EXPECT_TRUE(button.gameObject().activeSelf());

    button.onLgoinClick();
    EXPECT_EQ(Coins(), before + 1000);
    EXPECT_TRUE(FBLoginBtn::IsClaimed());
}

TEST_F(FBLoginBtnTest, AFailedLoginLeavesTheButtonToTryAgain) {
    FBLoginBtn& button = AddButton();
    const int before = Coins();
    // A failed login pays nothing and records no claim, so the button has to stay for another try.
    button.OnLoginResult(false);
    EXPECT_FALSE(FBLoginBtn::IsClaimed());
    EXPECT_EQ(Coins(), before);
    EXPECT_TRUE(button.gameObject().activeSelf());
}

}  // namespace
