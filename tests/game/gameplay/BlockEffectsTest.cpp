// The block's effects as the game builds them (the block prefab): the ice break, the timer bomb's ticking
// warning and its explosion, and the magnet bolt. Each plays when its moment comes and is gone afterwards.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../screens/HudTestFixture.h"
#include "gameplay/Block.h"
#include "gameplay/BlockBurstEffect.h"
#include "gameplay/BlockEffectBuilder.h"
#include "gameplay/BoardPrefabs.h"
#include "gameplay/ChessBoard.h"
#include "gameplay/TimerBombDangerSignal.h"

using namespace hud_test;
using Ornath::Data::BlockType;
using Ornath::Data::CoverType;

namespace {

// Builds a board with just the two roots these effects need, then starts a game and lets one frame
// pass before a test begins. Blocks go under the puzzle root, while effects that must outlive or
// cover their block belong on the effect root.
class BlockEffectsTest : public HudTestFixture {
protected:
    BlockEffectsTest() {
        engine::GameObject& boardObject = Scene().CreateUIObject("Board", canvas);
        ChessBoard::Roots roots;
        // The fixture keeps the same pointers it hands to the board, so tests can compare an
        // effect's parent with them.
        roots._puzzleRoot = puzzleRoot = &Scene().CreateUIObject("PuzzleRoot", &boardObject);
        roots._effectRoot = effectRoot = &Scene().CreateUIObject("EffectRoot", &boardObject);
        boardObject.AddComponentWith<ChessBoard>([&](ChessBoard& b) { b.SetRoots(roots); });
        Game().StartSudokuGame();
        Frame();
    }

    Block& NewBlock(BlockType type = BlockType::Normal) {
        Block& block = BoardPrefabs::MakeBlock(Scene(), *puzzleRoot);
        block.SetBlockType(type);
        return block;
    }
    // A bomb one move before its warning, past its first frame.
    Block& BombAtFive() {
        Block& bomb = NewBlock(BlockType::TimerBomb);
        // The count goes up with each move and the bomb explodes on the ninth. The warning starts
        // with three moves left, at 6, so one PlusLife() from here triggers it.
        bomb.Life(5);
        Frame();
        return bomb;
    }
    // Valid only while the bomb exists, because the signal is reached through the bomb's own
    // pictures.
    TimerBombDangerSignal& Signal(const Block& bomb) {
        return *bomb.GetPictures()._dangerSignal->GetComponent<TimerBombDangerSignal>();
    }
    int Ticks() const { return Sounds(SoundId::BombCountTime); }

    engine::GameObject* puzzleRoot = nullptr;
    engine::GameObject* effectRoot = nullptr;
};

}  // namespace

TEST_F(BlockEffectsTest, EachIceBreakPlaysItsBurstOnceAndLeavesNothingBehind) {
    Block& block = NewBlock();
    block.SetCoverType(CoverType::Ice, 2);
    // Taken once before the loop: both breaks have to replay this same object.
    engine::GameObject& burst = *block.GetPictures()._iceExplosion;
    ASSERT_NE(burst.GetComponent<BlockBurstEffect>(), nullptr);
    EXPECT_FALSE(burst.activeSelf());

    for (int layer = 0; layer < 2; ++layer) {
        SCOPED_TRACE(layer);
        // The ice absorbs the clear, so the block reports that it was not cleaned up, even when
        // the last layer goes.
        EXPECT_FALSE(block.TryCleanup());
        EXPECT_TRUE(burst.activeSelf()) << "the break plays";
        // Samples the burst at 0.2 s and at 0.7 s, so it must last longer than the first and be
        // over by the second. The 5 s after that would reveal a burst that starts again by itself.
        Run(0.2);
        EXPECT_TRUE(burst.activeSelf());
        Run(0.5);
        EXPECT_FALSE(burst.activeSelf()) << "and is over";
        Run(5);
        EXPECT_FALSE(burst.activeSelf()) << "for the rest of the level";
    }
    EXPECT_EQ(Sounds(SoundId::IceBreak), 2);
}

TEST_F(BlockEffectsTest, ABombInDangerTicksOnceASecondWithItsPulseWhileTheGameIsPlayed) {
    Block& bomb = BombAtFive();
    engine::GameObject& warning = *bomb.GetPictures()._dangerSignal;
    EXPECT_FALSE(warning.activeSelf());
    Run(2);
    EXPECT_EQ(Ticks(), 0) << "no warning before three moves are left";

    // Goes from 5 to 6, which leaves three moves and brings up the warning within the call, before
    // any frame.
    bomb.PlusLife();
    EXPECT_TRUE(warning.activeSelf());
    EXPECT_EQ(warning.parent(), effectRoot);
    engine::Image& ring = *Signal(bomb)._ring;
    // Both start outside the range the ring should reach, so the first sample replaces them.
    float smallest = 10, largest = 0;
    for (double t = 0; t < 3.5; t += kFrame) {
        Frame();
        smallest = std::min(smallest, ring.transform().LocalScale().x);
        largest = std::max(largest, ring.transform().LocalScale().x);
    }
    // In 3.5 s the ticks fall at about 0, 1, 2 and 3 s.
    EXPECT_EQ(Ticks(), 4) << "a tick as it appears and one each second";
    EXPECT_GT(largest - smallest, 0.3f) << "the ring pulses";

    bomb.PlusLife();  // two moves left: the warning goes on
    // This carries the warning to about 4.5 s, past the tick at 4 s. Exactly one more tick means
    // that the second move did not restart the rhythm.
    Run(1);
    EXPECT_EQ(Ticks(), 5);

    // The level is lost (here: no move left): the warning holds still and quiet behind the menus.
    Game().GameOver(false, GameOverType::Normal);
    // Long enough for three more ticks if the warning were still counting.
    Run(3);
    EXPECT_EQ(Ticks(), 5);
}

TEST_F(BlockEffectsTest, TheWarningEndsWithItsBomb) {
    // Cleared by a line: the board destroys the warning with the bomb's clear.
    Block& cleared = BombAtFive();
    cleared.PlusLife();
    Run(0.5);
    // A handle, unlike a raw pointer, can be tested after its object is destroyed: it then
    // converts to false.
    const engine::Handle<engine::GameObject> first(cleared.GetPictures()._dangerSignal);
    ASSERT_TRUE(cleared.TryCleanup());
    // TryCleanup() reports success but the test removes the block itself, and the warning has to
    // go as well although it hangs on the effect root.
    Scene().Destroy(&cleared.gameObject());
    Run(0.1);
    EXPECT_FALSE(first);

    // Dropped at a win (the block goes, its warning stays on the effect root): the warning hides itself.
    Block& dropped = BombAtFive();
    dropped.PlusLife();
    Run(0.5);
    // Fetched before the destroy, since afterwards the bomb can no longer be asked for it.
    engine::GameObject& second = *dropped.GetPictures()._dangerSignal;
    const int ticks = Ticks();
    // No TryCleanup() this time, so nothing tells the warning that its bomb is gone; it has to
    // notice by itself, go silent and become inactive.
    Scene().Destroy(&dropped.gameObject());
    Run(3);
    EXPECT_FALSE(second.activeSelf());
    EXPECT_EQ(Ticks(), ticks);
}

TEST_F(BlockEffectsTest, AnExplodingBombBurstsOverTheBoardAndTheBurstEnds) {
    Block& bomb = BombAtFive();
    // From 5 to 8: the bomb is on its last move and the warning must still be showing.
    for (int move = 0; move < 3; ++move) bomb.PlusLife();
    EXPECT_TRUE(bomb.GetPictures()._dangerSignal->activeSelf());
    bomb.PlusLife();  // the ninth move

    // The exploded bomb is only deactivated, not destroyed, so its pictures can still be read
    // here.
    engine::GameObject& burst = *bomb.GetPictures()._bombEffect;
    EXPECT_FALSE(bomb.gameObject().activeSelf());
    EXPECT_FALSE(bomb.GetPictures()._dangerSignal->activeSelf());
    EXPECT_EQ(burst.parent(), effectRoot) << "drawn over the board, not hidden with the bomb";
    // Checks the whole parent chain: left under the inactive bomb, the burst would be active
    // itself and yet not be drawn.
    ASSERT_TRUE(burst.activeInHierarchy());
    BlockBurstEffect& effect = *burst.GetComponent<BlockBurstEffect>();
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_GT(effect.Duration(), 0.8f) << "long enough to read as an explosion";
    // It reaches beyond the bomb's own cell.
    float reach = 0;
    // Follows the burst for 0.6 s and keeps the farthest extent seen. For each visible piece that
    // is the distance of its centre from the burst's origin plus half its scaled width; pieces
    // without an image or switched off are skipped.
    for (double t = 0; t < 0.6; t += kFrame) {
        Frame();
        for (const auto& piece : effect._pieces) {
            if (piece.image && piece.image->gameObject().activeSelf())
                reach = std::max(reach, piece.image->transform().LocalPosition().xy().Magnitude() +
                                            piece.image->rectTransform()->SizeDelta().x *
                                                piece.image->transform().LocalScale().x / 2);
        }
    }
    EXPECT_GT(reach, 2 * ChessBoard::CellSize);
    // A full duration on top of the 0.6 s already played, so the burst is certainly past its end.
    Run(effect.Duration());
    EXPECT_FALSE(burst.activeSelf());
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(BlockEffectsTest, TheMagnetBoltSpansTheGapBetweenTheMagnetsAndFlickersForItsHalfSecond) {
    // Two distances, the second twice the first, show that the bolt is stretched to fit the gap
    // and has no fixed length.
    for (const float dy : {188.f, 376.f}) {
        SCOPED_TRACE(dy);
        Block& magnet = NewBlock(BlockType::Magnet);
        Block& partner = NewBlock(BlockType::Magnet);
        partner.rectTransform()->SetAnchoredPosition({0, dy});
        bool done = false;
        magnet.PlayMagnetLighteningEffect(partner, true, [&] { done = true; });
        engine::GameObject& bolt = *magnet.GetPictures()._magnetLigteningVertical;
        engine::Image& picture = *bolt.GetComponent<engine::Image>();
        ASSERT_TRUE(bolt.activeSelf());
        // In the board's units (the canvas may scale the whole board).
        const float unit = magnet.transform().LossyScale().y;
        const float length = picture.rectTransform()->SizeDelta().y * bolt.transform().LossyScale().y / unit;
        // dy runs from centre to centre, so half a cell is taken off at each end. The bolt's own
        // centre must lie midway, at dy / 2.
        EXPECT_NEAR(length, dy - ChessBoard::CellSize, 0.5f) << "from the edge of one magnet to the other";
        EXPECT_NEAR((bolt.transform().Position().y - magnet.transform().Position().y) / unit, dy / 2, 0.5f);

        std::set<std::string> sprites;
        // Starts at full opacity, so only a real drop in alpha can lower it.
        float dimmest = 1;
        // Stops at 0.45 s, shortly before the bolt ends, so that the samples come from a bolt
        // still playing. The 0.1 s that follow take it past the half second, when the callback
        // must have run and the bolt be hidden.
        for (double t = 0; t < 0.45; t += kFrame) {
            Frame();
            sprites.insert(picture.sprite);
            dimmest = std::min(dimmest, picture.color.a);
        }
        EXPECT_GE(sprites.size(), 3u) << "the bolt changes its kinks";
        EXPECT_LT(dimmest, 0.7f) << "and its brightness";
        Run(0.1);
        EXPECT_TRUE(done);
        EXPECT_FALSE(bolt.activeSelf());
    }
}
