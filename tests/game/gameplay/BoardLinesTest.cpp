/*
 * Checks which cells are collected for clearing: full rows and columns through the placed cells,
 * full 3 by 3 boxes, and the lines pulled by pairs of magnets. Each test fills a grid from a list
 * of cell indexes, runs one search into a CellIndexSet and compares the set's size or contents. On
 * the 9-wide board an index is x + 9 * y.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../GameTestFixture.h"
#include "gameplay/Block.h"
#include "gameplay/BoardLines.h"

using Ornath::Data::BlockType;
using Ornath::Data::CoverType;

namespace {

class BoardLinesTest : public GameTestFixture {
protected:
    // The grid is returned by value while its blocks live in the fixture's scene, so a temporary
    // grid can be passed straight to a search.
    BoardGrid Grid(int width, const std::vector<int>& filled) {
        BoardGrid grid(width);
        for (int i : filled) grid.Grids()[static_cast<size_t>(i)].Block = &NewBlock();
        return grid;
    }
    Block& NewBlock(BlockType type = BlockType::Normal, CoverType cover = CoverType::None) {
        Block& b = Scene().CreateUIObject("b").AddComponent<Block>();
        b.SetBlockType(type);
        // Only ice is given a layer; the other covers are set with 0 layers.
        b.SetCoverType(cover, cover == CoverType::Ice ? 1 : 0);
        return b;
    }
    // Sorting keeps the comparison independent of the order in which cells were added.
    static std::vector<int> Sorted(const CellIndexSet& set) {
        std::vector<int> v = set.Items();
        std::sort(v.begin(), v.end());
        return v;
    }
    // The end is left out: Range(0, 81, 9) gives 0, 9 and so on up to 72, which is column 0.
    static std::vector<int> Range(int from, int to, int step = 1) {
        std::vector<int> v;
        for (int i = from; i < to; i += step) v.push_back(i);
        return v;
    }
    static std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        // std::unique removes only neighbouring duplicates, so the sort has to come first.
        std::sort(a.begin(), a.end());
        a.erase(std::unique(a.begin(), a.end()), a.end());
        return a;
    }
};

}  // namespace

// A line counts only if a placed cell lies on it, so row 2 stays although it is full when the
// piece is at cell 0. Crossing lines count their shared cell once: 9 + 9 - 1 = 17.
TEST_F(BoardLinesTest, FullLinesAreOnlyThoseThroughThePlacedCells) {
    struct Case {
        const char* name;
        std::vector<int> filled;  // including the placed cells
        std::vector<int> placed;
        size_t cleared;
    };
    const std::vector<int> row0 = Range(0, 9);
    const std::vector<int> column0 = Range(0, 81, 9);
    const std::vector<Case> cases{
        {"a row", row0, {6, 7, 8}, 9},
        {"a column", column0, {0, 9, 18}, 9},
        {"row and column crossing at a placed cell", Join(row0, column0), {0, 1, 9}, 17},
        {"a full row away from the piece", Join(Range(18, 27), {0}), {0}, 0},
        {"two rows at once", Range(0, 18), {4, 13}, 18},
        {"nothing complete", {0, 1, 2}, {0, 1, 2}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BoardGrid grid = Grid(9, c.filled);
        CellIndexSet out(81);
        BoardLines::FindFullLines(grid, c.placed, out);
        EXPECT_EQ(out.Items().size(), c.cleared);
    }
}

TEST_F(BoardLinesTest, BoxesAreFoundWithoutALineAndNeverReachPastTheBoard) {
    // The middle box of the 9-wide board on its own.
    std::vector<int> box;
    for (int y = 3; y < 6; ++y) {
        // Cells are added in ascending order, from 30 to 50, so the list can be compared with the
        // sorted result as it stands.
        for (int x = 3; x < 6; ++x) box.push_back(x + 9 * y);
    }
    CellIndexSet out(81);
    BoardLines::AddFullBoxes(Grid(9, box), out);
    EXPECT_EQ(Sorted(out), box);
    // Empties the set so that box cells from the call above cannot be taken for lines.
    out.Clear();
    BoardLines::FindFullLines(Grid(9, box), box, out);
    EXPECT_TRUE(out.Empty());

    // On narrower boards the boxes that would cross the edge are not looked at; every other one is.
    struct Case {
        int width;
        size_t cellsOfFullBoxes;  // with the whole board filled
    };
    // Boxes start at multiples of 3 and must fit whole, giving width / 3 per side, rounded down: 2
    // * 2 on width 8, 1 on width 4 and 3 * 3 on width 10. On width 8 the last two columns and rows
    // belong to none.
    for (const Case c : {Case{8, 4 * 9}, Case{4, 1 * 9}, Case{10, 9 * 9}}) {
        SCOPED_TRACE(c.width);
        CellIndexSet all(c.width * c.width);
        BoardLines::AddFullBoxes(Grid(c.width, Range(0, c.width * c.width)), all);
        EXPECT_EQ(all.Items().size(), c.cellsOfFullBoxes);
        // A box reaching over the edge could produce an index past the last cell, which the size
        // alone would not explain.
        for (int i : all) EXPECT_LT(i, c.width * c.width);
    }
}

TEST_F(BoardLinesTest, MagnetsPullTheLinesOfTheirUncoveredPartners) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, CoverType>> partners;  // other magnets on the board
        // -1 stands for no partner in that direction.
        int row, column;                                  // expected partners of the magnet at cell 40 (4, 4)
        size_t pulled;
    };
    // Cells 36 to 44 form row 4, and cells 4 and 76 lie in column 4. One line pulls 9 cells; both
    // pull 17, since they share cell 40. Where 44 and 38 are both magnets, 38 is found although 44
    // is listed first.
    const std::vector<Case> cases{
        {"row partner", {{36, CoverType::None}}, 36, -1, 9},
        {"column partner", {{76, CoverType::None}}, -1, 76, 9},
        {"both", {{44, CoverType::None}, {4, CoverType::None}}, 44, 4, 17},
        {"covered magnet is no partner", {{36, CoverType::Ice}, {37, CoverType::Vine}}, -1, -1, 0},
        {"first from the left wins", {{44, CoverType::None}, {38, CoverType::None}}, 38, -1, 9},
        {"alone", {}, -1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardGrid grid(9);
        // In the case without partners this magnet is the only one on the board, which shows that
        // it does not count as its own partner.
        grid.Grids()[40].Block = &NewBlock(BlockType::Magnet);
        for (const auto& [cell, cover] : c.partners)
            grid.Grids()[static_cast<size_t>(cell)].Block = &NewBlock(BlockType::Magnet, cover);
        CellIndexSet out(81);
        const BoardLines::MagnetPartners found = BoardLines::FindMagnetLines(grid, 40, out);
        EXPECT_EQ(found.row, c.row);
        EXPECT_EQ(found.column, c.column);
        EXPECT_EQ(out.Items().size(), c.pulled);  // empty cells of the line included
    }
}
