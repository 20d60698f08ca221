/*
 * Checks which move the bot picks on small boards and how single outcomes are scored. Most tests
 * draw a board as text, top row first, run ChooseMove and compare slot and origin; the boards are
 * built so that one scoring term decides. Others call Score or BombDanger directly on a prepared
 * outcome or board, which leaves the simulation of a move out of the result. With two pieces on
 * the tray the look-ahead takes part as well, so the expected move has to hold up together with
 * its follow-up.
 */
#include "BotStrategy.h"

#include <gtest/gtest.h>

#include "BotBoardText.h"

namespace bot {
namespace {

using Ornath::Data::BlockColor;
using Ornath::Data::CoverType;
using Ornath::Data::GoalType;

const BotLevel kNoColors;
const std::vector<Vector2Int> kSingle{{0, 0}};
const std::vector<Vector2Int> kBar2{{0, 0}, {1, 0}};

// ASSERT_TRUE ends the helper when there is no choice, before the optional is read.
void ExpectMove(const std::optional<BotChoice>& choice, int slot, Vector2Int origin) {
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->Move.Slot, slot);
    EXPECT_EQ(choice->Move.Origin, origin)
        << "got (" << choice->Move.Origin.x << ", " << choice->Move.Origin.y << ")";
}

// The only free cell is (1, 0) and the bar needs two side by side. An empty tray yields no
// candidates either, so both cases end in the same nullopt.
TEST(BotStrategyTest, NoMoveWhenNothingFits) {
    const BotBoard board = BoardFromText({"NN", "N."});
    EXPECT_FALSE(BotStrategy::ChooseMove(board, {PieceOf(0, kBar2)}, {}, kNoColors));
    EXPECT_FALSE(BotStrategy::ChooseMove(board, {}, {}, kNoColors));
}

TEST(BotStrategyTest, CompletesTheLineOverAnyQuieterPlacement) {
    const BotBoard board = BoardFromText({
        ".....",
        ".....",
        ".....",
        ".....",
        "NNN..",
    });
    // Clearing first or second can lead to the same final board and the same value. The clearing
    // move then still wins, because its own Total ranks it earlier and ChooseMove replaces its
    // best only for a strictly higher value.
    const auto choice =
        BotStrategy::ChooseMove(board, {PieceOf(0, kSingle), PieceOf(1, kBar2)}, {}, kNoColors);
    ExpectMove(choice, 1, {3, 0});
    EXPECT_EQ(choice->Score.Lines, 1);
}

TEST(BotStrategyTest, KeepsToTheCellsTheGameAccepts) {
    const BotBoard board = BoardFromText({
        "....",
        "....",
        "....",
        "NNN.",
    });
    BotPiece piece = PieceOf(0, kSingle);
    piece.Origins = std::vector<Vector2Int>{{1, 2}, {3, 0}, {0, 0}};  // (0, 0) is taken and is skipped
    ExpectMove(BotStrategy::ChooseMove(board, {piece}, {}, kNoColors), 0, {3, 0});

    // The line at (3, 0) is still there to be completed, but a cell outside Origins is not tried.
    piece.Origins = std::vector<Vector2Int>{{1, 2}};
    ExpectMove(BotStrategy::ChooseMove(board, {piece}, {}, kNoColors), 0, {1, 2});

    // An empty list differs from an unset one: it gives no cell to try, while an unset Origins
    // makes Placements go over the whole board.
    piece.Origins = std::vector<Vector2Int>{};
    EXPECT_FALSE(BotStrategy::ChooseMove(board, {piece}, {}, kNoColors)) << "accepted nowhere";
}

TEST(BotStrategyTest, TwoLinesBeatOne) {
    const BotBoard board = BoardFromText({
        "....",
        "....",
        "NNN.",
        "NNN.",
    });
    // Two cells upwards from (3, 0) fill the gaps of both rows, worth 2 * 100 in lines; the single
    // can complete just one of them per move.
    const std::vector<Vector2Int> vertical{{0, 0}, {0, 1}};
    const auto choice =
        BotStrategy::ChooseMove(board, {PieceOf(0, kSingle), PieceOf(1, vertical)}, {}, kNoColors);
    ExpectMove(choice, 1, {3, 0});
    EXPECT_EQ(choice->Score.Lines, 2);
}

TEST(BotStrategyTest, AmongEqualClearsTakesTheOneAGoalNeeds) {
    const BotBoard board = BoardFromText({
        "....",
        "....",
        "NSN.",
        "NNN.",
    });
    // Three stars are still needed, so collecting one is worth GoalItemWeight without winning the
    // level.
    const std::vector<BotGoal> stars{{GoalType::Star, BlockColor::None, 3}};
    const auto choice = BotStrategy::ChooseMove(board, {PieceOf(0, kSingle)}, stars, kNoColors);
    ExpectMove(choice, 0, {3, 1});
    EXPECT_EQ(choice->Score.GoalItems, 1);

    // Once the star goal is met, a star is just a block.
    const std::vector<BotGoal> done{{GoalType::Star, BlockColor::None, 0}};
    // With no star goal open the item is neither useful nor wasted, and a list without open goals
    // does not count as a win.
    const auto quiet = BotStrategy::ChooseMove(board, {PieceOf(0, kSingle)}, done, kNoColors);
    ASSERT_TRUE(quiet);
    EXPECT_EQ(quiet->Score.GoalItems, 0);
}

TEST(BotStrategyTest, ColourGoalWaitsForItsColour) {
    BotLevel level;
    level.Colors = {BlockColor::Red, BlockColor::Blue};
    const BotBoard board = BoardFromText({
        "......",
        "......",
        "......",
        "......",
        "NBNNN.",
        "NRNNN.",
    });
    const std::vector<BotGoal> red{{GoalType::ColorChange, BlockColor::Red, 2}};
    // Either row gives one line. The upper one holds only a blue block, which does not match the
    // red goal, so the 70 points for a goal item lie in the lower row.
    const auto choice = BotStrategy::ChooseMove(board, {PieceOf(0, kSingle)}, red, level);
    ExpectMove(choice, 0, {5, 0});
    EXPECT_EQ(choice->Score.GoalItems, 1);
}

TEST(BotStrategyTest, SparesColourBlocksOfAReachedGoalWhileAnotherColourIsStillWanted) {
    BotLevel level;
    level.Colors = {BlockColor::Red, BlockColor::Blue, BlockColor::Green};
    const BotBoard board = BoardFromText({
        "......",
        "......",
        "......",
        "......",
        "NBNNN.",
        "NNNNN.",
    });
    const std::vector<BotGoal> goals{{GoalType::ColorChange, BlockColor::Red, 2},
                                     {GoalType::ColorChange, BlockColor::Blue, 0}};
    // Both rows are one cell short. Clearing the upper one would collect the blue block while red
    // is still open, at a cost of 60; the lower one holds no colour block.
    const auto choice = BotStrategy::ChooseMove(board, {PieceOf(0, kSingle)}, goals, level);
    ExpectMove(choice, 0, {5, 0});
    EXPECT_EQ(choice->Score.WastedItems, 0);

    // A hand-filled outcome tests the counting alone. Blue is reached and red is open, and since
    // IsOpen looks at the goal type and not the colour, the blue item counts as wasted.
    BotOutcome blueCleared;
    blueCleared.Collected.emplace_back(GoalType::ColorChange, BlockColor::Blue);
    EXPECT_EQ(BotStrategy::Score(blueCleared, {}, goals, level).WastedItems, 1);
    const std::vector<BotGoal> onlyBlue{{GoalType::ColorChange, BlockColor::Blue, 0}};
    EXPECT_EQ(BotStrategy::Score(blueCleared, {}, onlyBlue, level).WastedItems, 0)
        << "no goal left to starve";
}

TEST(BotStrategyTest, TakesTheWinningMove) {
    const BotBoard board = BoardFromText({
        "....",
        "NNN.",
        "....",
        "SNN.",
    });
    // One star is enough to meet the goal. The other open row also offers a line, but WinWeight
    // dwarfs the rest of the score.
    const std::vector<BotGoal> lastStar{{GoalType::Star, BlockColor::None, 1}};
    const auto choice = BotStrategy::ChooseMove(board, {PieceOf(0, kSingle)}, lastStar, kNoColors);
    ExpectMove(choice, 0, {3, 0});
    EXPECT_TRUE(choice->Score.Wins);
}

TEST(BotStrategyTest, DefusesABombOnItsLastMoveBeforeClearingMoreLinesElsewhere) {
    BotBoard board = BoardFromText({
        ".....",
        "NNNN.",
        "NNNN.",
        ".....",
        "TNNN.",
    });
    board.At({0, 0}).Life = 8;
    const std::vector<Vector2Int> vertical{{0, 0}, {0, 1}};
    // The upright piece at (4, 2) would clear two lines but leave the bomb, and a losing first
    // move gets no follow-up. At (4, 0) it would complete the bomb's row, yet leave the single
    // only one more line. Single first, then the upright piece at (4, 2), makes three.
    const auto choice =
        BotStrategy::ChooseMove(board, {PieceOf(0, vertical), PieceOf(1, kSingle)}, {}, kNoColors);
    ExpectMove(choice, 1, {4, 0});
    EXPECT_FALSE(choice->Score.Loses);
}

TEST(BotStrategyTest, BombDangerWeighsThePiecesItsEasierLineNeedsAgainstItsMovesLeft) {
    // The bomb's row lacks two runs of cells, its column one run (everything above it).
    BotBoard board = BoardFromText({
        ".....",
        ".....",
        ".....",
        ".....",
        "T.N.N",
    });
    // Only Life is set anew on each call. The edits made to the board further down stay in place,
    // so the expectations depend on their order.
    const auto dangerAt = [&](int life) {
        board.At({0, 0}).Life = life;
        return BotStrategy::BombDanger(board);
    };
    // The easier line needs one piece and nine moves are left: share 1/9, squared 1/81.
    EXPECT_DOUBLE_EQ(dangerAt(0), BotStrategy::BombWeight / 81);
    EXPECT_DOUBLE_EQ(dangerAt(8), BotStrategy::BombWeight) << "on its last move only this move can save it";
    EXPECT_LT(dangerAt(4), dangerAt(6));

    // The column's empty cells are now y = 1 and y = 3 to 4, so the share is 2/9 and its square
    // 4/81.
    board.At({0, 2}).Occupied = true;  // splits the column's run: both lines now need two pieces
    EXPECT_DOUBLE_EQ(dangerAt(0), 4 * BotStrategy::BombWeight / 81);
    board.At({1, 0}).Occupied = true;  // the row needs one
    EXPECT_DOUBLE_EQ(dangerAt(0), BotStrategy::BombWeight / 81);
    board.At({0, 0}).Cover = CoverType::Ice;
    board.At({0, 0}).CoverLayers = 1;
    EXPECT_DOUBLE_EQ(dangerAt(8), 0) << "a bomb under ice counts no moves";
}

TEST(BotStrategyTest, StrandingEveryPieceLeftOnTheTrayLosesUnlessTheTrayRefillsOrTheMoveWins) {
    BotOutcome outcome;
    outcome.Board = BoardFromText({
        "NNN",
        "N.N",
        "NNN",
    });
    // Score takes pointers to the pieces left behind, so they are named locals that outlive the
    // calls.
    const BotPiece bar = PieceOf(1, kBar2);
    const BotPiece single = PieceOf(2, kSingle);

    // The one free cell, (1, 1), is too small for the bar. One stuck piece out of one means a
    // loss.
    const BotScore stranded = BotStrategy::Score(outcome, {&bar}, {}, kNoColors);
    EXPECT_EQ(stranded.StuckPieces, 1);
    EXPECT_TRUE(stranded.Loses);

    // One stuck piece out of two is no loss, but it still costs StuckPieceWeight. That is the
    // whole difference from the same board scored with the single alone.
    const BotScore oneStillFits = BotStrategy::Score(outcome, {&bar, &single}, {}, kNoColors);
    EXPECT_EQ(oneStillFits.StuckPieces, 1);
    EXPECT_FALSE(oneStillFits.Loses);
    EXPECT_LT(oneStillFits.Total, BotStrategy::Score(outcome, {&single}, {}, kNoColors).Total);

    // Zero stuck pieces equals zero pieces left, so Score needs its check for an empty list to
    // keep this from counting as a loss.
    EXPECT_FALSE(BotStrategy::Score(outcome, {}, {}, kNoColors).Loses)
        << "the last piece placed refills the tray";

    // The outcome is shared, so the star is added only after the checks that must not win. The bar
    // is still stranded here, but a win rules out Loses.
    outcome.Collected.emplace_back(GoalType::Star, BlockColor::None);
    const BotScore winning =
        BotStrategy::Score(outcome, {&bar}, {{GoalType::Star, BlockColor::None, 1}}, kNoColors);
    EXPECT_TRUE(winning.Wins);
    EXPECT_FALSE(winning.Loses);
}

TEST(BotStrategyTest, AvoidsThePlacementThatStrandsTheOtherPiece) {
    // Along the top row at the left the bar completes the first column and frees it for the tall piece; at
    // the right it would leave the tall piece nowhere to go.
    const BotBoard board = BoardFromText({
        "...",
        "NN.",
        "N.N",
    });
    const std::vector<Vector2Int> tall{{0, 0}, {0, 1}, {0, 2}};
    // The tall piece has no free column at first, so only the bar can open, at (0, 2) or (1, 2).
    // At (1, 2) no line is completed and the one remaining piece is stuck, which brings in
    // LoseWeight.
    const auto choice = BotStrategy::ChooseMove(board, {PieceOf(0, kBar2), PieceOf(1, tall)}, {}, kNoColors);
    ExpectMove(choice, 0, {0, 2});
    EXPECT_EQ(choice->Score.StuckPieces, 0);
}

TEST(BotStrategyTest, PrefersFillingAgainstTheEdgeToLeavingAHole) {
    // A single dropped at (1, 0) would wall in (0, 0); at (0, 0) it closes the gap cleanly.
    const BotBoard board = BoardFromText({
        ".....",
        ".....",
        ".....",
        "NN...",
        "..NN.",
    });
    // No line can be completed and there are no goals, so only the room terms decide. Filling (0,
    // 0) and (1, 0) shortens the border from 9 to 6, and the empty (4, 0) stays open upwards.
    const auto choice = BotStrategy::ChooseMove(board, {PieceOf(0, kBar2)}, {}, kNoColors);
    ExpectMove(choice, 0, {0, 0});
    EXPECT_EQ(choice->Score.WalledInCells, 0);
}

}  // namespace
}  // namespace bot
