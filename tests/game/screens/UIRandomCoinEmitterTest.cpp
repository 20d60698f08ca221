/*
 * Checks the burst of coins that credits the player and flies to the coin counter. Emit saves the
 * whole amount first, then sends pooled coins off one after another, and the counter's text
 * catches up as they land. The tests step the clock to just before and just after an arrival, and
 * compare the record, the save file, the text, the sounds and the pool.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "HudTestFixture.h"
#include "engine/storage/WriteFaultInjector.h"
#include "screens/HudPrefabs.h"

using namespace hud_test;

namespace {

class UIRandomCoinEmitterTest : public HudTestFixture {
protected:
    UIRandomCoinEmitterTest()
        : counter(HudPrefabs::MakeCoinCounter(Scene(), *canvas)),
          emitter(HudPrefabs::MakeRandomCoinEmitter(Scene(), *canvas,
                                                    counter.gameObject().FindChild("CoinIcon"))) {
        counter.rectTransform()->SetAnchoredPosition({-360, 860});
        Frame();  // the emitter's first frame prewarms its pool
    }
    // Counts only active children with the coin's name, so neither coins resting in the pool nor
    // other children are included.
    int Flying() const {
        int n = 0;
        for (int i = 0; i < emitter.gameObject().ChildCount(); ++i) {
            const engine::GameObject* child = emitter.gameObject().GetChild(i);
            n += child->Name() == HudPrefabs::RandomCoinName && child->activeSelf() ? 1 : 0;
        }
        return n;
    }
    engine::Text& CountText() const { return *emitter._countText; }
    engine::Text& CounterText() const { return *counter._countText; }

    // Declared before the emitter, because members are initialised in this order and the emitter
    // takes its target from the counter.
    UICoinCounter& counter;
    UIRandomCoinEmitter& emitter;
};

}  // namespace

TEST_F(UIRandomCoinEmitterTest, StartsWithThirtyIdleCoinsAndItsTextHidden) {
    EXPECT_EQ(emitter._pool->IdleCount(), UIRandomCoinEmitter::PrewarmCount);
    EXPECT_EQ(Flying(), 0);
    EXPECT_FALSE(CountText().gameObject().activeSelf());
}

// Ten coins: the text rises 0.5 s and fades 1 s; the coins leave at 1.0 s to 1.9 s and land at 1.5 s to
// 2.4 s, each with its sound. All ten are saved when the burst starts; the counter counts one in per
// arrival.
TEST_F(UIRandomCoinEmitterTest, TenCoinsAreSavedAtOnceAndCountedInOneByOneAsTheyLand) {
    const engine::Vector3 from{540, 900, 0};
    const float answer = emitter.Emit(from, 10);
    // The answers in these tests fit 1 s plus 0.1 s per coin: 2.0 for ten, 1.5 for five and 1.0
    // for none.
    EXPECT_NEAR(answer, 2.0f, 1e-5f);
    EXPECT_EQ(Record().CoinCount().Value(), 10);
    // Read back from the file, so the coins are known to be on disk before any of them has landed.
    EXPECT_EQ(nlohmann::json::parse(ReadData(SaveManager::SaveFileName))["CoinCount"]["value"], 10);
    EXPECT_EQ(CounterText().text, "0") << "shown as they land";
    EXPECT_TRUE(CountText().gameObject().activeSelf());
    EXPECT_EQ(CountText().text, "+10");
    EXPECT_EQ(Flying(), 10);
    const float textY = CountText().transform().LocalPosition().y;
    Run(0.5);
    EXPECT_NEAR(CountText().transform().LocalPosition().y, textY + 100, 1.f);
    Run(0.99);  // 1.49 s: every coin has waited at the start so far
    EXPECT_EQ(CounterText().text, "0");
    Run(0.06);  // 1.55 s: the first one is in
    EXPECT_EQ(CounterText().text, "1") << "the counter counts up with every arrival";
    EXPECT_FALSE(CountText().gameObject().activeSelf()) << "the text is gone after 1.5 s";
    // Nine coins have landed between 1.5 s and 2.3 s; the tenth is due at 2.4 s.
    Run(0.8);  // 2.35 s
    EXPECT_EQ(CounterText().text, "9");
    Run(0.1);  // 2.45 s
    EXPECT_EQ(CounterText().text, "10");
    EXPECT_EQ(Record().CoinCount().Value(), 10) << "saved once";
    EXPECT_EQ(Sounds(SoundId::CoinCollect), 10);
    Run(1.0);  // every sparkle has played out
    EXPECT_EQ(Flying(), 0);
    EXPECT_EQ(emitter._pool->IdleCount(), UIRandomCoinEmitter::PrewarmCount);
    // Coins are reused, so each has to be back in plain white or the next burst would start with a
    // leftover tint or fade.
    for (const auto& coin : emitter._pool->_stack) EXPECT_EQ(coin->_icon->color, engine::Color::White());
}

TEST_F(UIRandomCoinEmitterTest, CoinsThatCannotBeSavedFlyNot) {
    {
        // The fault lasts to the end of this block and makes the rename of the save fail. The
        // credit is then taken back in memory too, while Emit still answers with the usual time
        // for five coins.
        engine::ScopedWriteFault fault(engine::WriteFault::Rename);
        EXPECT_NEAR(emitter.Emit({540, 900, 0}, 5), 1.5f, 1e-5f);
    }
    EXPECT_EQ(Record().CoinCount().Value(), 0);
    EXPECT_EQ(Flying(), 0);
    Run(3.0);
    EXPECT_EQ(Sounds(SoundId::CoinCollect), 0);
}

TEST_F(UIRandomCoinEmitterTest, NoCoinsShowsPlusZeroAndCreditsNothing) {
    EXPECT_FLOAT_EQ(emitter.Emit({540, 900, 0}, 0), 1.f);
    EXPECT_EQ(CountText().text, "+0");
    Run(3.0);
    EXPECT_EQ(Record().CoinCount().Value(), 0);
    EXPECT_EQ(Sounds(SoundId::CoinCollect), 0);
}

TEST_F(UIRandomCoinEmitterTest, MoreCoinsThanThePoolHoldsAreMadeByItsFactory) {
    emitter.Emit({540, 900, 0}, 20);
    emitter.Emit({300, 700, 0}, 20);
    // Both bursts are in the air together and need 40 coins where the pool has 30, so ten are made
    // on demand. The pool keeps them afterwards and ends with 40.
    EXPECT_EQ(Flying(), 40);
    Run(5.0);
    EXPECT_EQ(Record().CoinCount().Value(), 40);
    EXPECT_EQ(emitter._pool->IdleCount(), 40);
}
