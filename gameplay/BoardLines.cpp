/*
 * Searches the grid for cells to clear and gathers their indexes in a CellIndexSet, without
 * changing the board. The set refuses repeats, so a cell where a full row and a full column cross
 * is held once. It also refuses indexes beyond its reserved room, so the caller must reserve it
 * for the board's size first. Results are added to what the set already holds.
 */
#include "gameplay/BoardLines.h"

#include <algorithm>

#include "gameplay/Block.h"

void BoardLines::FindFullLines(const BoardGrid& grid, std::span<const int> placed, CellIndexSet& out) {
    const int width = grid.Width();
    const int cells = grid.CellCount();
    // The minimums start above and the maximums below any real coordinate, so the first valid
    // index sets all four.
    int minX = width, maxX = -1, minY = width, maxY = -1;
    for (const int index : placed) {
        if (index < 0 || index >= cells) continue;
        const Vector2Int p = BoardGrid::GridIndexToGridPosition(index, width);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // maxX is still -1 only when no placed index was on the board.
    if (maxX < 0) return;

    for (int y = minY; y <= maxY; ++y) {
        bool full = true;
        for (int x = 0; x < width && full; ++x) full = HoldsBlock(grid, x + width * y);
        if (!full) continue;
        for (int x = 0; x < width; ++x) out.Add(x + width * y);
    }
    // Fullness is read from the grid, so cells already added by a row still count for their
    // column. Placed cells at columns 2 and 4 also get column 3 tested, since the range is a
    // bounding box.
    for (int x = minX; x <= maxX; ++x) {
        bool full = true;
        for (int y = 0; y < width && full; ++y) full = HoldsBlock(grid, x + width * y);
        if (!full) continue;
        for (int y = 0; y < width; ++y) out.Add(x + width * y);
    }
}

bool BoardLines::GetBoxCellIndexes(const BoardGrid& grid, Vector2Int corner, std::array<int, 9>& out) {
    const int width = grid.Width();
    if (corner.x < 0 || corner.y < 0 || corner.x + BoxSide > width || corner.y + BoxSide > width)
        return false;
    for (int k = 0; k < BoxSide * BoxSide; ++k) {
        // With corner (3, 6), width 9 and k = 5, the cell is column 3 + 2, row 6 + 1, giving index
        // 5 + 63 = 68.
        out[static_cast<size_t>(k)] = (corner.x + k % BoxSide) + width * (corner.y + k / BoxSide);
    }
    return true;
}

void BoardLines::AddFullBoxes(const BoardGrid& grid, CellIndexSet& out) {
    std::array<int, 9> box{};
    for (int i = 0; i < BoxSide; ++i) {
        for (int j = 0; j < BoxSide; ++j) {
            // At width 8 the corners at 6 fail because 6 + 3 > 8, which leaves four boxes to test.
            if (!GetBoxCellIndexes(grid, {BoxSide * j, BoxSide * i}, box)) continue;
            const bool full = std::all_of(box.begin(), box.end(), [&](int c) { return HoldsBlock(grid, c); });
            if (!full) continue;
            for (const int c : box) out.Add(c);
        }
    }
}

bool BoardLines::IsUncoveredMagnet(const BoardGrid& grid, int index) {
    const Block* block = grid.Grids()[static_cast<size_t>(index)].Block.Get();
    return block && block->BlockType() == Ornath::Data::BlockType::Magnet &&
           block->CoverType() == Ornath::Data::CoverType::None;
}

// Only the range of m is checked; that it holds a magnet is for the caller to ensure.
BoardLines::MagnetPartners BoardLines::FindMagnetLines(const BoardGrid& grid, int m, CellIndexSet& out) {
    MagnetPartners partners;
    if (m < 0 || m >= grid.CellCount()) return partners;
    const int width = grid.Width();
    const Vector2Int at = BoardGrid::GridIndexToGridPosition(m, width);
    for (int x = 0; x < width; ++x) {
        if (x == at.x) continue;
        if (IsUncoveredMagnet(grid, x + width * at.y)) {
            partners.row = x + width * at.y;
            break;
        }
    }
    // The row is added from edge to edge, empty cells included, not just the stretch between the
    // two magnets.
    if (partners.row >= 0) {
        for (int x = 0; x < width; ++x) out.Add(x + width * at.y);
    }
    // The column is searched whether or not the row had a partner, so one magnet can pull both
    // lines.
    for (int y = 0; y < width; ++y) {
        if (y == at.y) continue;
        if (IsUncoveredMagnet(grid, at.x + width * y)) {
            partners.column = at.x + width * y;
            break;
        }
    }
    if (partners.column >= 0) {
        for (int y = 0; y < width; ++y) out.Add(at.x + width * y);
    }
    return partners;
}
