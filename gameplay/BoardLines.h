#pragma once
// The searches behind clearing: complete rows and columns through a set of cells, complete 3 by 3 boxes,
// and the lines a magnet pulls. They only read the cells, so the board's preview, its drop and the
// benchmarks share them.
#include <array>
#include <span>

#include "gameplay/BoardGrid.h"
#include "gameplay/CellIndexSet.h"

class BoardLines {
public:
    static constexpr int BoxSide = 3;

    // Over the bounding box of `placed`: every row (from the lowest up) whose cells all hold a block, then
    // every column (from the left) whose cells all hold a block; their cells are added to `out`. Only lines
    // through the placed cells are looked at.
    static void FindFullLines(const BoardGrid& grid, std::span<const int> placed, CellIndexSet& out);

    // The boxes whose corners sit at columns and rows 0, 3 and 6 (on the 9-wide endless board: all nine);
    // the cells of every box that is full are added to `out`. A box that would reach past the board's edge
    // is never looked at, so a board of another width is searched without leaving its cells.
    static void AddFullBoxes(const BoardGrid& grid, CellIndexSet& out);
    // The nine cells of the box with its bottom-left cell at `corner`, row by row; false (with `out` left
    // unusable) when the box does not lie wholly on the board.
    static bool GetBoxCellIndexes(const BoardGrid& grid, Vector2Int corner, std::array<int, 9>& out);

    struct MagnetPartners {
        int row = -1;     // the first uncovered magnet in m's row, from column 0, m itself skipped
        int column = -1;  // the same in m's column, from row 0
    };
    // The partners of the magnet at cell m; the whole row of m joins `out` when it has a row partner, the
    // whole column when it has a column partner.
    static MagnetPartners FindMagnetLines(const BoardGrid& grid, int m, CellIndexSet& out);

private:
    static bool HoldsBlock(const BoardGrid& grid, int index) {
        return static_cast<bool>(grid.Grids()[static_cast<size_t>(index)].Block);
    }
    static bool IsUncoveredMagnet(const BoardGrid& grid, int index);
};
