#include <gtest/gtest.h>

#include <vector>

#include "HudTestFixture.h"
#include "screens/HudPrefabs.h"
#include "screens/RewardCoinPrefabs.h"

using namespace hud_test;

namespace {

class UIRewardCoinEmitterTest : public HudTestFixture {
protected:
    UIRewardCoinEmitterTest()
        : counter(HudPrefabs::MakeCoinCounter(Scene(), *canvas)),
          target(counter.gameObject().FindChild("CoinIcon")),
          emitter(RewardCoinPrefabs::MakeEmitter(Scene(), *canvas, target)) {
        counter.rectTransform()->SetAnchoredPosition({-360, 860});
        Frame();  // the emitter's first frame prewarms its pool
    }
    int CoinsUnder(const engine::GameObject& parent) const {
        int n = 0;
        for (int i = 0; i < parent.ChildCount(); ++i) {
            const engine::GameObject* child = parent.GetChild(i);
            n += child->Name() == RewardCoinPrefabs::RewardCoinName && child->activeSelf() ? 1 : 0;
        }
        return n;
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
    EXPECT_EQ(CoinsUnder(*target), 3) << "every coin moves under the anchor at once";
    // Three coins leave at 0, 0.1 and 0.2 s and land 0.2 s later: the burst ends at 0.4 s.
    Run(0.35);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Sounds(SoundId::CoinCollect), 2);
    Run(0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Sounds(SoundId::CoinCollect), 3) << "one sparkle and sound per arrival";
    EXPECT_EQ(CoinsUnder(*target), 0);
    EXPECT_EQ(emitter._pool->IdleCount(), UIRewardCoinEmitter::PrewarmCount) << "every coin is back";
    EXPECT_TRUE(emitter.Coins().empty());
    EXPECT_EQ(Record().CoinCount().Value(), coinsBefore) << "the burst is decoration; callers credit";
    Run(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(UIRewardCoinEmitterTest, EmptyBurstStillCallsBackAfterOneFlight) {
    int calls = 0;
    emitter.EmitCoin(0, [&] { ++calls; });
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
    EXPECT_EQ(CoinsUnder(*target), 25);
    Run(0.1 * 24 + 0.25);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(emitter._pool->IdleCount(), 25);
}

TEST_F(UIRewardCoinEmitterTest, CoinsStartFromWhereTheEmitterStandsNow) {
    emitter.transform().SetPosition({100, 200, 0});
    emitter.EmitCoin(1);
    ASSERT_EQ(emitter.Coins().size(), 1u);
    const engine::Vector3 start = emitter.Coins()[0]->transform().Position();
    EXPECT_NEAR(start.x, 100, 0.01);
    EXPECT_NEAR(start.y, 200, 0.01);
    Run(0.3);
}
