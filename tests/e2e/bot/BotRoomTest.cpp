/*
 * Checks the bit-mask measures on boards drawn as text, where the first string is the top row. The
 * mask fit is compared with the fit BotPlacement finds for the same boards and forms, while the
 * chance, walled-in and border results are compared with numbers worked out by hand.
 */
#include "BotRoom.h"

#include <gtest/gtest.h>

#include "BotBoardText.h"
#include "BotPlacement.h"

namespace bot {
namespace {

// Some forms reach left of or below their first cell, so ShapeOf has to shift them before they can
// be compared with a row.
const std::vector<std::vector<Vector2Int>> kForms{
    {{0, 0}},
    {{0, 0}, {1, 0}},
    {{0, 0}, {0, -1}, {0, -2}},
    {{0, 0}, {-1, 0}, {-2, 0}, {0, 1}},
    {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}},
    {{0, 0}, {1, 0}, {1, -1}, {2, -1}},
    {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}},
};

TEST(BotRoomTest, ShapeStartsAtItsLowestRowAndLeftmostColumn) {
    const BotShape shape = BotRoom::ShapeOf({{0, 0}, {-1, 0}, {-2, 0}, {0, 1}});
    EXPECT_EQ(shape.Width, 3);
    EXPECT_EQ(shape.Height, 2);
    EXPECT_EQ(shape.Rows, (std::vector<uint32_t>{0b111, 0b100}));
    EXPECT_TRUE(BotRoom::ShapeOf({}).Rows.empty());
}

// The third board has exactly one 3x3 hole, in columns 4 to 6 of its top three rows. The full
// 3-wide board is narrower than the five-cell bar, which exercises the size check.
TEST(BotRoomTest, MaskFitAgreesWithTheCellByCellFit) {
    const std::vector<BotBoard> boards{
        BoardFromText(
            {"........", "........", "........", "........", "........", "........", "........", "........"}),
        BoardFromText({"N.N.N.N.N", ".N.N.N.N.", "N.N.N.N.N", ".N.N.N.N.", "N.N.N.N.N", ".N.N.N.N.",
                       "N.N.N.N.N", ".N.N.N.N.", "N.N.N.N.N"}),
        BoardFromText({"NNNN...NNN", "NNNN...NNN", "NNNN...NNN", "NNNNNNNNNN", "N.........", "N.NNNNNNNN",
                       "N.NNNNNNNN", "N.NNNNNNNN", "NNNNNNNNNN", "NNNNNNNNN."}),
        BoardFromText({"NNN", "NNN", "NNN"}),
    };
    for (size_t b = 0; b < boards.size(); ++b) {
        const std::vector<uint32_t> rows = BotRoom::RowMasks(boards[b]);
        for (size_t f = 0; f < kForms.size(); ++f) {
            EXPECT_EQ(BotRoom::FitsAnywhere(rows, boards[b].Width, BotRoom::ShapeOf(kForms[f])),
                      BotPlacement::FitsAnywhere(boards[b], kForms[f]))
                << "board " << b << ", form " << f;
        }
    }
}

TEST(BotRoomTest, ChanceCountsEachPieceOnceAndEachOfItsFormsEvenly) {
    // Only a 1x3 gap, lying flat, is left.
    const BotBoard board = BoardFromText({
        "NNNN",
        "NNNN",
        "N...",
        "NNNN",
    });
    // Each inner list is one piece and its entries are that piece's forms. The upright bar needs
    // three free rows and the gap has one, so the pieces add 0, 1/2 and 1, and 1.5 / 3 = 0.5.
    const BotLibrary library{
        {BotRoom::ShapeOf({{0, 0}})},
        {BotRoom::ShapeOf({{0, 0}, {1, 0}, {2, 0}}), BotRoom::ShapeOf({{0, 0}, {0, -1}, {0, -2}})},
        {BotRoom::ShapeOf({{0, 0}, {1, 0}, {0, 1}, {1, 1}})},
    };
    // The single always fits, the bar in one of its two forms, the square never.
    EXPECT_DOUBLE_EQ(BotRoom::ChanceNothingFits(board, library), (0 + 0.5 + 1) / 3);
    EXPECT_DOUBLE_EQ(BotRoom::ChanceNothingFits(BotBoard(4), library), 0);
    // The early return answers here, before anything is divided by a library size of 0.
    EXPECT_DOUBLE_EQ(BotRoom::ChanceNothingFits(board, {}), 0);
}

TEST(BotRoomTest, WalledInCellsAndBorderAroundTheEmptySpace) {
    struct Case {
        std::vector<std::string> board;
        int walledIn;
        int border;
    };
    // The first border of 8 is made of 3 changes along the top row, 1 along the row below it, and
    // 1 and 3 between the rows under the top edge. Its cell (3, 3) is empty too, but opens onto
    // (3, 2) and so is not walled in.
    const std::vector<Case> cases{
        {{"N.N.", "NNN.", "....", "...."}, 1, 8},  // (1, 3): the top edge and three blocks around it
        {{"..", ".."}, 0, 0},
        {{"NNN", "NNN", "NNN"}, 0, 0},
        // Two corners left open on a full 10-wide board: the edges wall them in.
        {{"NNNNNNNNN.", "NNNNNNNNNN", "NNNNNNNNNN", "NNNNNNNNNN", "NNNNNNNNNN", "NNNNNNNNNN", "NNNNNNNNNN",
          "NNNNNNNNNN", "NNNNNNNNNN", ".NNNNNNNNN"},
         2,
         4},
        // One filled corner: its two neighbours see it.
        {{"....", "....", "....", "N..."}, 0, 2},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const BotBoard board = BoardFromText(cases[i].board);
        const std::vector<uint32_t> rows = BotRoom::RowMasks(board);
        EXPECT_EQ(BotRoom::WalledInCells(rows, board.Width), cases[i].walledIn) << "case " << i;
        EXPECT_EQ(BotRoom::Border(rows, board.Width), cases[i].border) << "case " << i;
    }
}

}  // namespace
}  // namespace bot
