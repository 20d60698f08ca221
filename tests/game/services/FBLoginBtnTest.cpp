#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ServicesTestFixture.h"
#include "data/SaveManager.h"
#include "services/FBLoginBtn.h"

namespace {

class FBLoginBtnTest : public ServicesTestFixture {
protected:
    void SetUp() override { SaveManager::Instance().SetWallClock(clock); }
    FBLoginBtn& AddButton() {
        engine::GameObject& object = Scene().CreateUIObject("FBLoginBtn");
        return object.AddComponentWith<FBLoginBtn>([this](FBLoginBtn& b) {
            b._coinEmitter = [this](int count, std::function<void()> done) {
                bursts.push_back(count);
                pendingBurst = std::move(done);
            };
        });
    }
    int Coins() { return SaveManager::Instance().Save().CoinCount().Value(); }

    std::vector<int> bursts;
    std::function<void()> pendingBurst;
};

TEST_F(FBLoginBtnTest, TheFirstTapCreditsTheRewardAtOnceAndHidesTheButtonAfterTheBurst) {
    FBLoginBtn& button = AddButton();
    const engine::Handle<engine::GameObject> object(&button.gameObject());
    const int before = Coins();
    button.onLgoinClick();
    EXPECT_TRUE(FBLoginBtn::IsClaimed());
    EXPECT_EQ(Coins(), before + 1000) << "credited with the claim, not only at the end of the burst";
    EXPECT_EQ(bursts, std::vector<int>{15});
    EXPECT_TRUE(object->activeSelf()) << "visible until the burst ends";

    button.onLgoinClick();  // a second tap during the burst
    EXPECT_EQ(Coins(), before + 1000);
    EXPECT_EQ(bursts.size(), 1u);

    pendingBurst();
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(FBLoginBtnTest, AClaimInterruptedDuringTheBurstKeepsItsCoinsAndTheButtonStaysGone) {
    AddButton().onLgoinClick();
    const int coins = Coins();
    RestartRun();  // the burst never finished
    SaveManager::Instance().SetWallClock(clock);
    EXPECT_EQ(Coins(), coins);
    FBLoginBtn& again = AddButton();
    EXPECT_FALSE(again.gameObject().activeSelf());
    again.OnLoginResult(true);
    EXPECT_EQ(Coins(), coins);
}

TEST_F(FBLoginBtnTest, AFailedLoginLeavesTheButtonToTryAgain) {
    FBLoginBtn& button = AddButton();
    const int before = Coins();
    button.OnLoginResult(false);
    EXPECT_FALSE(FBLoginBtn::IsClaimed());
    EXPECT_EQ(Coins(), before);
    EXPECT_TRUE(button.gameObject().activeSelf());
}

}  // namespace
