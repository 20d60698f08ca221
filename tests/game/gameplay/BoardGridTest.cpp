/*
 * Checks the board's cell arithmetic and its test for whether a shape fits, without any board
 * scene. Points map to cells, cells map to indexes row by row, and a shape is a list of offsets
 * from an origin cell. The quicker search over the whole board is compared with a plain loop over
 * every origin, on random boards of three widths.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/util/Random.h"
#include "gameplay/Block.h"
#include "gameplay/BoardGrid.h"

namespace {

// The expected cell is given for points off the board too, because the rounded cell is written out
// even when the call returns false.
struct PointCase {
    engine::Vector2 point;
    Vector2Int cell;
    bool onBoard;
};

class BoardGridTest : public ::testing::Test {
protected:
    // Puts a (bare) block on a cell of `grid`.
    void Occupy(BoardGrid& grid, int index) {
        auto& go = engine_.scene().CreateGameObject("b");
        // Filling the field is enough to make the cell count as taken; the block needs no pictures
        // or type for that.
        grid.Grids()[static_cast<size_t>(index)].Block = &go.AddComponent<Block>();
    }
    engine::Engine engine_;
};

// The full search that the bounded one must agree with: every origin in index order.
bool FitsAnywhereByEveryCell(const BoardGrid& grid, const std::vector<Vector2Int>& offsets) {
    // Trying only origins on the board misses nothing as long as the shape contains the offset {0,
    // 0}, as every shape tested here does.
    for (int i = 0; i < grid.CellCount(); ++i) {
        if (grid.FitsAt(offsets, BoardGrid::GridIndexToGridPosition(i, grid.Width()))) return true;
    }
    return false;
}

}  // namespace

// Coordinates are divided by 94 and exact halves go to the even cell: 47 is 0.5 and gives 0, 141
// is 1.5 and gives 2, 235 is 2.5 and gives 2, 329 is 3.5 and gives 4.
TEST_F(BoardGridTest, PointsRoundHalfToEvenCells) {
    for (const PointCase& c :
         {PointCase{{46.9f, 0}, {0, 0}, true}, PointCase{{47, 0}, {0, 0}, true},
          PointCase{{141, 0}, {2, 0}, true}, PointCase{{-47, 0}, {0, 0}, true},
          PointCase{{-48, 0}, {-1, 0}, false}, PointCase{{235, 329}, {2, 4}, true},
          PointCase{{8 * 94 + 46, 0}, {8, 0}, true}, PointCase{{8 * 94 + 48, 0}, {9, 0}, false},
          PointCase{{0, 8 * 94 + 47}, {0, 8}, true}}) {
        // Starts at a value no case expects, so a call that leaves the cell unwritten is noticed.
        Vector2Int cell{-99, -99};
        EXPECT_EQ(BoardGrid::LocalToGridPosition(c.point, 9, cell), c.onBoard)
            << c.point.x << "," << c.point.y;
        EXPECT_EQ(cell, c.cell) << c.point.x << "," << c.point.y;
    }
}

// The background is 94 per cell plus 64: 4 * 94 + 64 = 440 and 10 * 94 + 64 = 1004. Widths 4, 5
// and 7 have no scale of their own and give an empty optional.
TEST_F(BoardGridTest, SizesAndScalesByWidth) {
    struct Case {
        int width;
        float background;
        std::optional<float> scale;
    };
    for (const Case& c : {Case{4, 440, {}}, Case{5, 534, {}}, Case{7, 722, {}}, Case{8, 816, 1.2f},
                          Case{9, 910, 1.1f}, Case{10, 1004, 1.0f}}) {
        EXPECT_FLOAT_EQ(BoardGrid::BackgroundSize(c.width), c.background) << c.width;
        EXPECT_EQ(BoardGrid::BoardScale(c.width), c.scale) << c.width;
    }
    EXPECT_FALSE(BoardGrid::IsSupportedWidth(3));
    EXPECT_FALSE(BoardGrid::IsSupportedWidth(11));
    EXPECT_TRUE(BoardGrid::IsSupportedWidth(4));
}

TEST_F(BoardGridTest, CellsKnowTheirIndexAndPosition) {
    BoardGrid grid(8);
    ASSERT_EQ(grid.CellCount(), 64);
    // Index 19 on a board 8 wide is 2 * 8 + 3, so x = 3 and y = 2.
    EXPECT_EQ(grid.Grids()[19].Position, (Vector2Int{3, 2}));
    EXPECT_EQ(grid.Grids()[19].Index, 19);
    EXPECT_EQ(grid.GridPositionToGridIndex({3, 2}), 19);
    // Indexes outside the board count as not empty, so a caller asking for a free cell is refused
    // there.
    EXPECT_FALSE(grid.IsCellEmpty(-1));
    EXPECT_FALSE(grid.IsCellEmpty(64));
    EXPECT_TRUE(grid.IsCellEmpty(63));
}

TEST_F(BoardGridTest, FitAtTheEdgesDoesNotWrapIntoTheNextRow) {
    BoardGrid grid(9);
    const std::vector<Vector2Int> bar2{{0, 0}, {1, 0}};
    std::vector<int> indexes;
    EXPECT_TRUE(grid.FitsAt(bar2, {7, 0}, &indexes));
    EXPECT_EQ(indexes, (std::vector<int>{7, 8}));
    // x = 9 would be index 9 (the next row's first cell), which is inside the array but off the board.
    EXPECT_FALSE(grid.FitsAt(bar2, {8, 0}));
    EXPECT_FALSE(grid.FitsAt(bar2, {-1, 0}));
    // The second block would be at y = 9, index 81, one past the last cell.
    EXPECT_FALSE(grid.FitsAt(std::vector<Vector2Int>{{0, 0}, {0, 1}}, {0, 8}));
    Occupy(grid, 8);
    EXPECT_FALSE(grid.FitsAt(bar2, {7, 0}));
}

TEST_F(BoardGridTest, BoundedSearchAgreesWithTheFullSearch) {
    // Several shapes have negative offsets, so the search bounds must follow the smallest as well
    // as the largest offset: {0, -2} needs an origin with y of at least 2.
    const std::vector<std::vector<Vector2Int>> shapes{
        {{0, 0}},
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}},
        {{0, 0}, {0, -1}, {0, -2}},
        {{0, 0}, {-1, 0}, {-1, -1}, {-1, -2}},
        {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}},
        {{0, 0}, {1, -1}, {2, -2}},
    };
    // The fixed seed gives the same boards on every run, so a failing trial number can be
    // reproduced.
    engine::Random random(11);
    for (int trial = 0; trial < 60; ++trial) {
        const int width = 8 + trial % 3;
        BoardGrid grid(width);
        // The fill chance climbs from 0.30 to 0.89, taking the boards from fairly open to nearly
        // full.
        const float fill = 0.3f + 0.01f * static_cast<float>(trial);
        for (int i = 0; i < grid.CellCount(); ++i) {
            if (random.Value() < fill) Occupy(grid, i);
        }
        for (const auto& shape : shapes) {
            EXPECT_EQ(grid.FitsAnywhere(shape), FitsAnywhereByEveryCell(grid, shape)) << "trial " << trial;
        }
    }
}
