/*
 * Builds single blocks with a full set of stand-alone pictures and checks, through which pictures
 * are switched on, how a block reacts to clearing, ageing, recolouring and magnet lightning. The
 * tests share one pattern: make a block, put it in a state, drive it by calls or engine time, then
 * read its pictures and getters. Time-based effects need the engine to be stepped or advanced
 * before their result can be read.
 */
#include <gtest/gtest.h>

#include "../GameTestFixture.h"
#include "gameplay/Block.h"

using Ornath::Data::BlockColor;
using Ornath::Data::BlockData;
using Ornath::Data::BlockType;
using Ornath::Data::CoverType;

namespace {

class BlockTest : public GameTestFixture {
protected:
    // The picture starts switched off, so when a test later finds it shown, the block itself has
    // switched it on.
    engine::GameObject* Picture(engine::GameObject& parent, const char* name) {
        auto& go = Scene().CreateGameObject(name, &parent);
        go.SetActive(false);
        return &go;
    }
    Block& MakeBlock() {
        auto& go = Scene().CreateUIObject("block");
        Block::Pictures p;
        p._normalImg = Picture(go, "normal");
        p._starImg = Picture(go, "star");
        p._timerBombImg = Picture(go, "bomb");
        p._colorChangeRandomImg = Picture(go, "random");
        p._colorChangeRedImg = Picture(go, "red");
        p._colorChangeBlueImg = Picture(go, "blue");
        p._colorChangeGreenImg = Picture(go, "green");
        p._ice1 = Picture(go, "ice1");
        p._ice2 = Picture(go, "ice2");
        p._dangerSignal = Picture(go, "danger");
        p._bombEffect = Picture(go, "boom");
        p._magnetLigteningVertical = Picture(go, "lv");
        p._magnetLigteningHorizontal = Picture(go, "lh");
        p._lifeText = &Scene().CreateUIObject("life", &go).AddComponent<engine::Text>();
        return go.AddComponentWith<Block>([&](Block& b) { b.SetPictures(p); });
    }
    // An empty handle counts as not shown, so a missing picture fails EXPECT_TRUE but passes
    // EXPECT_FALSE.
    static bool Shown(const engine::Handle<engine::GameObject>& h) { return h && h->activeSelf(); }
};

}  // namespace

// Each call takes one layer: 2 to 1, then 1 to no cover. Both return false because the block
// itself stays, and the third call returns true.
TEST_F(BlockTest, TwoLayersOfIceNeedTwoClearsBeforeTheBlockLeaves) {
    Block& b = MakeBlock();
    b.SetCoverType(CoverType::Ice, 2);
    EXPECT_TRUE(Shown(b.GetPictures()._ice2));
    EXPECT_FALSE(b.TryCleanup());
    EXPECT_EQ(b.CoverLayer(), 1);
    EXPECT_TRUE(Shown(b.GetPictures()._ice1));
    EXPECT_FALSE(Shown(b.GetPictures()._ice2));
    EXPECT_FALSE(b.TryCleanup());
    EXPECT_EQ(b.CoverType(), CoverType::None);
    EXPECT_FALSE(Shown(b.GetPictures()._ice1));
    int cleaned = 0;
    // Added only after the ice has gone, so the count covers the final, successful clear alone.
    b.OnCleanup.Add([&] { ++cleaned; });
    EXPECT_TRUE(b.TryCleanup());
    EXPECT_EQ(cleaned, 1);
}

TEST_F(BlockTest, OtherCoversNeverLeave) {
    for (CoverType cover : {CoverType::Bubble, CoverType::Vine, CoverType::Butterfly}) {
        Block& b = MakeBlock();
        b.SetCoverType(cover, 1);
        EXPECT_FALSE(b.TryCleanup());
        // The second call matters: a cover that lost its single layer on the first call, as ice
        // does, would let the block go here.
        EXPECT_FALSE(b.TryCleanup());
        EXPECT_EQ(b.CoverType(), cover);
    }
}

// The text shows 9 minus the life: life 5 reads 4, life 6 reads 3 and raises the danger signal,
// and life 9 reads 0 and explodes.
TEST_F(BlockTest, ATimerBombCountsDownWarnsAtSixAndExplodesAtNine) {
    Block& b = MakeBlock();
    BlockData data;
    data.Type = BlockType::TimerBomb;
    data.Life = 5;
    b.InitByBlockData(data);
    Engine().Step(1.0 / 60);  // the first frame shows the count
    const auto& p = b.GetPictures();
    EXPECT_EQ(p._lifeText->text, "4");
    EXPECT_TRUE(Shown(p._timerBombImg));
    b.PlusLife();
    EXPECT_EQ(p._lifeText->text, "3");
    EXPECT_TRUE(Shown(p._dangerSignal));
    b.PlusLife();
    b.PlusLife();
    // Life is 8 here, one short of the explosion, so the block must still be active.
    EXPECT_TRUE(b.gameObject().activeSelf());
    b.PlusLife();
    EXPECT_EQ(p._lifeText->text, "0");
    EXPECT_FALSE(Shown(p._dangerSignal));
    EXPECT_TRUE(Shown(p._bombEffect));
    // The exploded block is switched off rather than destroyed at once, which is why its pictures
    // can still be read above.
    EXPECT_FALSE(b.gameObject().activeSelf());
}

TEST_F(BlockTest, AColourChangeShowsItsColourAfterHalfASecondOfRealTime) {
    Block& b = MakeBlock();
    b.SetBlockType(BlockType::ColorChange);
    // No colour has been set yet, and the blue picture is the one shown.
    EXPECT_TRUE(Shown(b.GetPictures()._colorChangeBlueImg));
    Engine().time().timeScale = 0;  // real time: a paused game still finishes the change
    b.SetRandomColor(BlockColor::Red);
    // The colour value changes at once; only the picture lags behind, with the random picture
    // standing in until the change ends.
    EXPECT_EQ(b.BlockColor(), BlockColor::Red);
    EXPECT_TRUE(Shown(b.GetPictures()._colorChangeRandomImg));
    // 0.4 s and then 0.6 s in total bracket the half second from both sides.
    Engine().Advance(0.4);
    EXPECT_FALSE(Shown(b.GetPictures()._colorChangeRedImg));
    Engine().Advance(0.2);
    EXPECT_TRUE(Shown(b.GetPictures()._colorChangeRedImg));
    EXPECT_FALSE(Shown(b.GetPictures()._colorChangeBlueImg));
    EXPECT_FALSE(Shown(b.GetPictures()._colorChangeRandomImg));
}

// The length is 240 for each cell of distance beyond the first, with cells 94 apart: 188 / 94 - 1
// = 1 gives 240, and -282 gives (3 - 1) * 240 = 480. The sign of the distance does not affect it,
// and neighbours at 94 get 0.
TEST_F(BlockTest, MagnetLightningLengthFollowsTheDistance) {
    struct Case {
        float dy;
        float length;
    };
    for (const Case& c : {Case{94, 0}, Case{188, 240}, Case{-282, 480}}) {
        Block& a = MakeBlock();
        Block& target = MakeBlock();
        target.rectTransform()->SetAnchoredPosition({0, c.dy});
        bool done = false;
        a.PlayMagnetLighteningEffect(target, true, [&] { done = true; });
        auto& bolt = *a.GetPictures()._magnetLigteningVertical;
        EXPECT_TRUE(bolt.activeSelf());
        EXPECT_FLOAT_EQ(bolt.transform().LocalScale().y, c.length) << c.dy;
        Engine().Advance(0.52);
        EXPECT_TRUE(done);
        EXPECT_FALSE(bolt.activeSelf());
        // The scale is back at 240 whatever length the case used, so one bolt's stretch does not
        // carry over to the next.
        EXPECT_FLOAT_EQ(bolt.transform().LocalScale().y, 240);
    }
}

TEST_F(BlockTest, StoredDataRoundTrips) {
    Block& b = MakeBlock();
    BlockData data{3, 4, BlockType::ColorChange, BlockColor::Green, CoverType::Ice, 2, 1};
    b.InitByBlockData(data);
    BlockData back = b.GetBlockData();
    data.X = data.Y = 0;  // the caller fills these
    EXPECT_EQ(back, data);
}
