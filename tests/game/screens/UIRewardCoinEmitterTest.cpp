/*
 * Checks the decorative coin burst that flies from the emitter to the icon of the coin counter.
 * EmitCoin takes coins from a pool, sends them off 0.1 s apart on flights of 0.2 s, and calls back
 * once after the last has landed. It credits nothing itself; given an amount, it has the counter
 * hold that much back and count it in with the arrivals. Timed steps land between two arrivals, so
 * each check sees a known number of coins.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudTestFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIDrawListBuilder.h"
#include "screens/HudBuild.h"
#include "screens/HudPrefabs.h"
#include "screens/RewardCoinPrefabs.h"

using namespace hud_test;

namespace {

class UIRewardCoinEmitterTest : public HudTestFixture {
protected:
    // Order matters: the target is looked up in the counter, and the emitter is built with that
    // target. The members are declared in the same order.
    UIRewardCoinEmitterTest()
        : counter(HudPrefabs::MakeCoinCounter(Scene(), *canvas)),
          target(counter.gameObject().FindChild("CoinIcon")),
          emitter(RewardCoinPrefabs::MakeEmitter(Scene(), *canvas, target)) {
        counter.rectTransform()->SetAnchoredPosition({-360, 860});
        Frame();  // the emitter's first frame prewarms its pool
    }
    int FlyingCoins() const {
        int n = 0;
        // Entries are handles and may be empty, so each is tested before use.
        for (const auto& coin : emitter.Coins()) n += coin && coin->gameObject().activeSelf() ? 1 : 0;
        return n;
    }
    std::string Shown() const {
        return counter.gameObject().FindChild("CountText")->GetComponent<engine::Text>()->text;
    }

    UICoinCounter& counter;
    engine::GameObject* target;
    UIRewardCoinEmitter& emitter;
};

}  // namespace

TEST_F(UIRewardCoinEmitterTest, BurstFliesToTheAnchorAndCallsBackOnceAfterTheLastArrival) {
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(emitter._pool->IdleCount(), UIRewardCoinEmitter::PrewarmCount);
    const int coinsBefore = Record().CoinCount().Value();
    int calls = 0;
    emitter.EmitCoin(3, [&] { ++calls; });
    EXPECT_EQ(FlyingCoins(), 3);
    // Three coins leave at 0, 0.1 and 0.2 s and land 0.2 s later: the burst ends at 0.4 s.
    Run(0.35);
    EXPECT_EQ(calls, 0);
    // At 0.35 s the coins due at 0.2 s and 0.3 s are in and the third is still flying.
    EXPECT_EQ(Sounds(SoundId::CoinCollect), 2);
    // The first coin has landed but is still listed while its burst runs, so its end position can
    // be read.
    const engine::Vector3 landed = emitter.Coins()[0]->transform().Position();
    const engine::Vector3 anchor = target->transform().Position();
    EXPECT_NEAR(landed.x, anchor.x, 0.01);
    EXPECT_NEAR(landed.y, anchor.y, 0.01);
    Run(0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Sounds(SoundId::CoinCollect), 3) << "one sparkle and sound per arrival";
    EXPECT_EQ(emitter._pool->IdleCount(), UIRewardCoinEmitter::PrewarmCount) << "every coin is back";
    EXPECT_TRUE(emitter.Coins().empty());
    EXPECT_EQ(Record().CoinCount().Value(), coinsBefore) << "the burst is decoration; callers credit";
    // Another second shows that the callback does not come again.
    Run(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(UIRewardCoinEmitterTest, EmptyBurstStillCallsBackAfterOneFlight) {
    int calls = 0;
    emitter.EmitCoin(0, [&] { ++calls; });
    // With no coins the burst still lasts one flight of 0.2 s: nothing at 0.15 s, the callback by
    // 0.25 s.
    Run(0.15);
    EXPECT_EQ(calls, 0);
    Run(0.1);
    EXPECT_EQ(calls, 1);
    emitter.EmitCoin(0);  // no callback at all is fine too
    Run(0.3);
}

TEST_F(UIRewardCoinEmitterTest, BurstLargerThanThePoolMakesMoreCoinsAndReturnsThemAll) {
    int calls = 0;
    emitter.EmitCoin(25, [&] { ++calls; });
    EXPECT_EQ(FlyingCoins(), 25);
    // The last of 25 coins leaves at 2.4 s and lands at 2.6 s, so the run stops 0.05 s after it.
    Run(0.1 * 24 + 0.25);
    EXPECT_EQ(calls, 1);
    // Coins made beyond the prewarmed ones stay in the pool after the burst.
    EXPECT_EQ(emitter._pool->IdleCount(), 25);
}

TEST_F(UIRewardCoinEmitterTest, CoinsStartFromWhereTheEmitterStandsNow) {
    // Moved after the emitter was built, so a start point remembered from its creation would fail
    // here.
    emitter.transform().SetPosition({100, 200, 0});
    emitter.EmitCoin(1);
    ASSERT_EQ(emitter.Coins().size(), 1u);
    const engine::Vector3 start = emitter.Coins()[0]->transform().Position();
    EXPECT_NEAR(start.x, 100, 0.01);
    EXPECT_NEAR(start.y, 200, 0.01);
    Run(0.3);
}

// The coins are credited before the burst: the counter holds them back and counts them in as they land,
// share by share, ending exactly on what is stored.
TEST_F(UIRewardCoinEmitterTest, TheCounterCountsTheCreditedCoinsInAsTheyLand) {
    Saves().GetCoin(100);
    ASSERT_TRUE(Saves().GrantCoins(30));
    // The last argument is the amount already credited. The counter shows 130 less the 30 held
    // back, which is 100.
    emitter.EmitCoin(4, {}, 30);
    EXPECT_EQ(Shown(), "100") << "no jump to the new total before anything lands";
    EXPECT_EQ(counter.HeldBack(), 30);
    std::vector<std::string> steps;
    for (int frame = 0; frame < 40; ++frame) {
        Frame();
        // Records a text only when it changes, which turns 40 frames into the list of steps.
        if (steps.empty() || steps.back() != Shown()) steps.push_back(Shown());
    }
    // 30 over 4 coins: 7, 8, 7, 8.
    EXPECT_EQ(steps, (std::vector<std::string>{"100", "107", "115", "122", "130"}));
    EXPECT_EQ(counter.HeldBack(), 0);

    // A burst that goes away mid-flight lets go of what it held.
    ASSERT_TRUE(Saves().GrantCoins(20));
    emitter.EmitCoin(5, {}, 20);
    Run(0.25);
    // Five coins share 20, so each brings 4. At 0.25 s only the first is in: 130 + 4 = 134, with
    // 16 still held back.
    EXPECT_EQ(Shown(), "134");
    Scene().Destroy(&emitter.gameObject());
    Frame();
    Frame();
    // The 16 coins that never landed show up too, since they were credited all along.
    EXPECT_EQ(Shown(), "150");
}

TEST_F(UIRewardCoinEmitterTest, CoinsDrawAboveThePanelThatStartedThemAllTheWayToTheCounter) {
    // A dark panel over the counter, as the reward menu and the daily gift lie over the coin counter.
    engine::GameObject& panel = HudBuild::Layer(Scene(), *canvas, "Panel");
    const engine::Image& backdrop = HudBuild::AddImage(HudBuild::Layer(Scene(), panel, "Bg"), "white",
                                                       engine::Color::Black().WithAlpha(0.6f));
    UIRewardCoinEmitter& own = RewardCoinPrefabs::MakeEmitter(Scene(), panel, target, "PanelEmitter");
    // The second emitter needs a first frame of its own to fill its pool.
    Frame();
    own.EmitCoin(3);
    for (int step = 1; step <= 3; ++step) {
        SCOPED_TRACE(step);
        // The samples fall at 0.06, 0.12 and 0.18 s, all before the first landing at 0.2 s, so all
        // three coins are still in the air.
        Run(0.06);
        const engine::DrawList list = engine::UIDrawListBuilder().Build(Scene());
        int bg = -1;
        std::vector<int> coins;
        for (int i = 0; i < static_cast<int>(list.items.size()); ++i) {
            // The list is in drawing order, so a higher index is painted later and lies on top.
            const engine::Image* image = list.items[static_cast<size_t>(i)].image;
            if (image == &backdrop) bg = i;
            for (const auto& coin : own.Coins()) {
                if (coin && image == coin->GetComponent<engine::Image>()) coins.push_back(i);
            }
        }
        // A backdrop missing from the list would leave -1, and then every coin would seem to lie
        // above it.
        ASSERT_GE(bg, 0);
        ASSERT_EQ(coins.size(), 3u);
        for (const int coin : coins) EXPECT_GT(coin, bg) << "a coin under the backdrop";
    }
    Run(0.5);
}
