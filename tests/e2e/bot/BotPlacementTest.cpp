/*
 * Checks the placement rules on small boards drawn as text, where the last string is row 0. Each
 * test drops a piece through Simulate or asks Fits directly, then compares the counts, the
 * collected goals and the cells of the resulting board. Simulate leaves its input alone, so some
 * tests drop on the same board several times or feed one outcome's board into the next drop.
 */
#include "BotPlacement.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "BotBoardText.h"

namespace bot {
namespace {

using Ornath::Data::BlockColor;
using Ornath::Data::BlockType;
using Ornath::Data::CoverType;
using Ornath::Data::GoalType;

// With an empty colour cycle NextColor returns its input, so colour-change blocks keep their
// colour in the tests that use this.
const BotLevel kNoColors;

int CountCollected(const BotOutcome& outcome, GoalType type, BlockColor color = BlockColor::None) {
    return static_cast<int>(
        std::count_if(outcome.Collected.begin(), outcome.Collected.end(), [&](const auto& c) {
            // The colour is compared for colour-change goals only; for other types the argument is
            // ignored.
            return c.first == type && (type != GoalType::ColorChange || c.second == color);
        }));
}

TEST(BotPlacementTest, FitsOnlyOnEmptyCellsInsideTheBoard) {
    const BotBoard board = BoardFromText({
        "....",
        "....",
        ".N..",
        "....",
    });
    const std::vector<Vector2Int> bar{{0, 0}, {1, 0}, {2, 0}};
    EXPECT_TRUE(BotPlacement::Fits(board, bar, {0, 0}));
    // The bar covers columns 1 to 3, ending exactly at the right edge of a board 4 wide.
    EXPECT_TRUE(BotPlacement::Fits(board, bar, {1, 0}));
    EXPECT_FALSE(BotPlacement::Fits(board, bar, {2, 0})) << "sticks out on the right";
    EXPECT_FALSE(BotPlacement::Fits(board, bar, {0, 1})) << "overlaps the block at (1, 1)";
    EXPECT_FALSE(BotPlacement::Fits(board, bar, {-1, 0}));
    EXPECT_FALSE(BotPlacement::Fits(board, {}, {0, 0})) << "a piece without blocks fits nowhere";

    // The only empty cell is (1, 0), so a single block fits but a pair does not, and Simulate
    // gives no outcome for the pair.
    const BotBoard full = BoardFromText({"NN", "N."});
    EXPECT_TRUE(BotPlacement::FitsAnywhere(full, {{0, 0}}));
    EXPECT_FALSE(BotPlacement::FitsAnywhere(full, {{0, 0}, {1, 0}}));
    EXPECT_FALSE(BotPlacement::Simulate(full, PieceOf(0, {{0, 0}, {1, 0}}), {0, 0}, kNoColors));
}

TEST(BotPlacementTest, RowAndColumnCrossingAtThePieceClearTogether) {
    const BotBoard board = BoardFromText({
        "...N",
        "...N",
        "...N",
        "NNN.",
    });
    const auto outcome = BotPlacement::Simulate(board, PieceOf(0, {{0, 0}}), {3, 0}, kNoColors);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->LinesCleared, 2);
    // Row 0 and column 3 have four cells each and share (3, 0): 4 + 4 - 1 = 7.
    EXPECT_EQ(outcome->BlocksCleared, 7) << "the crossing cell counts once";
    EXPECT_EQ(BoardToText(outcome->Board), (std::vector<std::string>{"....", "....", "....", "...."}));
}

TEST(BotPlacementTest, OnlyLinesThroughThePlacedCellsAreLookedAt) {
    // The top row is full already (its cells are held by a vine cover), and the drop is far from it.
    const BotBoard board = BoardFromText({
        "VVVV",
        "....",
        "....",
        "....",
    });
    const auto outcome = BotPlacement::Simulate(board, PieceOf(0, {{0, 0}}), {0, 0}, kNoColors);
    ASSERT_TRUE(outcome);
    // The line count is the telling check here: had the top row been looked at, it would count as
    // a line, while the vines would still leave nothing collected.
    EXPECT_EQ(outcome->LinesCleared, 0);
    EXPECT_TRUE(outcome->Collected.empty());
}

TEST(BotPlacementTest, CoversHoldTheirBlocksAndIceCountsWhenItsLastLayerBreaks) {
    // Covered blocks count as occupied, so the drop at (3, 0) completes row 0 although three of
    // its cells are covered.
    const BotBoard board = BoardFromText({
        "....",
        "....",
        "....",
        "IJV.",
    });
    const auto first = BotPlacement::Simulate(board, PieceOf(0, {{0, 0}}), {3, 0}, kNoColors);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->LinesCleared, 1);
    EXPECT_EQ(first->BlocksCleared, 1) << "only the dropped plain block leaves";
    EXPECT_EQ(CountCollected(*first, GoalType::Ice), 1) << "the single layer broke; the double one did not";
    const BotBoard& after = first->Board;
    EXPECT_EQ(after.At({0, 0}).Cover, CoverType::None);
    EXPECT_TRUE(after.At({0, 0}).Occupied);
    EXPECT_EQ(after.At({1, 0}).Cover, CoverType::Ice);
    EXPECT_EQ(after.At({1, 0}).CoverLayers, 1);
    EXPECT_EQ(after.At({2, 0}).Cover, CoverType::Vine);
    EXPECT_FALSE(after.At({3, 0}).Occupied);

    // The first drop's cell was emptied, so the same drop fills row 0 again. The ice at (1, 0) is
    // down to one layer and now breaks, the bare block at (0, 0) leaves, and the vine still holds
    // its own.
    const auto second = BotPlacement::Simulate(after, PieceOf(0, {{0, 0}}), {3, 0}, kNoColors);
    ASSERT_TRUE(second);
    EXPECT_EQ(CountCollected(*second, GoalType::Ice), 1);
    EXPECT_EQ(second->BlocksCleared, 2) << "the now bare block and the dropped one";
}

TEST(BotPlacementTest, MagnetPairPullsItsWholeRowWithoutFillingIt) {
    const BotBoard board = BoardFromText({
        ".....",
        ".....",
        ".....",
        "M..N.",
        "..N..",
    });
    // The dropped magnet at (4, 1) pairs with the one at (0, 1). Row 1 still has gaps at columns 1
    // and 2, so only the pull can clear it; the plain block between the magnets goes too, and the
    // one in row 0 stays.
    const auto outcome = BotPlacement::Simulate(board, PieceOf(0, {{0, 0}}, "M"), {4, 1}, kNoColors);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->LinesCleared, 1);
    EXPECT_EQ(CountCollected(*outcome, GoalType::Magnet), 2);
    EXPECT_EQ(BoardToText(outcome->Board),
              (std::vector<std::string>{".....", ".....", ".....", ".....", "..#.."}));
}

TEST(BotPlacementTest, CoveredMagnetIsNoPartner) {
    BotBoard board = BoardFromText({
        "....",
        "....",
        "M...",
        "....",
    });
    // The text alphabet has no letter for a covered magnet, so the ice is set by hand, layer count
    // included.
    board.At({0, 1}).Cover = CoverType::Ice;
    board.At({0, 1}).CoverLayers = 1;
    const auto outcome = BotPlacement::Simulate(board, PieceOf(0, {{0, 0}}, "M"), {3, 1}, kNoColors);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->LinesCleared, 0);
    EXPECT_TRUE(outcome->Board.At({0, 1}).Occupied);
}

TEST(BotPlacementTest, ColourChangeCountsItsColourAtTheClearThenTheRestMoveOn) {
    BotLevel level;
    level.Colors = {BlockColor::Red, BlockColor::Blue, BlockColor::Green};
    const BotBoard board = BoardFromText({
        "....",
        "G...",
        "....",
        "RB..",
    });
    // The two plain blocks complete row 0. Red and blue are collected in the colours they had
    // before the drop; if the cycle moved first, they would count as blue and green. The green
    // block at (0, 2) is in no cleared line, so it advances.
    const auto outcome = BotPlacement::Simulate(board, PieceOf(0, {{0, 0}, {1, 0}}), {2, 0}, level);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(CountCollected(*outcome, GoalType::ColorChange, BlockColor::Red), 1);
    EXPECT_EQ(CountCollected(*outcome, GoalType::ColorChange, BlockColor::Blue), 1);
    EXPECT_EQ(outcome->Board.At({0, 2}).Color, BlockColor::Red) << "green wraps round to red";
}

TEST(BotPlacementTest, BombGoesOffOnItsLastMoveUnlessTheMoveClearsIt) {
    BotBoard board = BoardFromText({
        "....",
        "....",
        "....",
        "TNN.",
    });
    // One short of TimerBombExplodeLife, so the next move that leaves the bomb uncovered on the
    // board sets it off.
    board.At({0, 0}).Life = 8;
    const auto elsewhere = BotPlacement::Simulate(board, PieceOf(0, {{0, 0}}), {3, 3}, kNoColors);
    ASSERT_TRUE(elsewhere);
    EXPECT_TRUE(elsewhere->Exploded);

    // Filling row 0 removes the bomb before the special blocks advance, so its count never reaches
    // 9 and it is collected as a goal instead.
    const auto clearing = BotPlacement::Simulate(board, PieceOf(0, {{0, 0}}), {3, 0}, kNoColors);
    ASSERT_TRUE(clearing);
    EXPECT_FALSE(clearing->Exploded);
    EXPECT_EQ(CountCollected(*clearing, GoalType::TimerBomb), 1);

    board.At({0, 0}).Cover = CoverType::Ice;
    board.At({0, 0}).CoverLayers = 2;
    // The drop at (3, 3) clears no line, so both ice layers are still there when the bombs count;
    // Life stays at 8.
    const auto iced = BotPlacement::Simulate(board, PieceOf(0, {{0, 0}}), {3, 3}, kNoColors);
    ASSERT_TRUE(iced);
    EXPECT_FALSE(iced->Exploded) << "a bomb under ice does not count moves";
}

}  // namespace
}  // namespace bot
