/*
 * Holds a square board as one row-major array of cells and tests shapes against it. Build sets the
 * width and the array together, and the index arithmetic of the other methods relies on the two
 * agreeing. A pointer position goes through LocalToGridPosition to a cell, then FitsAt tests a
 * shape there, while FitsAnywhere searches the whole board for a place.
 */
#include "gameplay/BoardGrid.h"

#include <algorithm>
#include <cmath>

#include "gameplay/Block.h"

void BoardGrid::Build(int width) {
    _width = width;
    _grids.assign(static_cast<size_t>(width * width), ChessBoardGrid{});
    for (int i = 0; i < width * width; ++i) {
        ChessBoardGrid& cell = _grids[static_cast<size_t>(i)];
        cell.Index = i;
        cell.Position = GridIndexToGridPosition(i, width);
    }
}

bool BoardGrid::IsCellEmpty(int index) const {
    if (index < 0 || index >= CellCount()) return false;
    return !_grids[static_cast<size_t>(index)].Block;
}

bool BoardGrid::LocalToGridPosition(engine::Vector2 point, int width, Vector2Int& cell) {
    // nearbyint rounds half to even in the default rounding mode, which the cell mapping relies on.
    cell.x = static_cast<int>(std::nearbyint(point.x / static_cast<float>(CellSize)));
    cell.y = static_cast<int>(std::nearbyint(point.y / static_cast<float>(CellSize)));
    // Rounding lets a point up to half a cell outside the edge still count: x = -40 gives -0.43,
    // which becomes column 0, while x = -50 becomes -1 and is refused.
    return cell.x >= 0 && cell.y >= 0 && cell.x < width && cell.y < width;
}

bool BoardGrid::FitsAt(std::span<const Vector2Int> offsets, Vector2Int origin,
                       std::vector<int>* indexes) const {
    if (indexes) indexes->assign(offsets.size(), 0);
    for (size_t i = 0; i < offsets.size(); ++i) {
        const Vector2Int cell = origin + offsets[i];
        // The bounds test must come before the index is computed: on a 9-wide board (9, 0) would
        // become index 9, which is cell (0, 1).
        if (!IsInside(cell)) return false;
        const int index = GridPositionToGridIndex(cell);
        if (indexes) (*indexes)[i] = index;
        if (_grids[static_cast<size_t>(index)].Block) return false;
    }
    return true;
}

bool BoardGrid::FitsAnywhere(std::span<const Vector2Int> offsets) const {
    // A shape without cells fits wherever there is a board, and returning here keeps offsets[0]
    // below valid.
    if (offsets.empty()) return CellCount() > 0;
    int minX = offsets[0].x, maxX = offsets[0].x, minY = offsets[0].y, maxY = offsets[0].y;
    for (const Vector2Int o : offsets) {
        minX = std::min(minX, o.x);
        maxX = std::max(maxX, o.x);
        minY = std::min(minY, o.y);
        maxY = std::max(maxY, o.y);
    }
    // Origins whose shape stays inside: -minX <= x <= width-1-maxX, the same for y. Row by row keeps the
    // index order of the full search.
    const int x0 = std::max(0, -minX), x1 = std::min(_width - 1, _width - 1 - maxX);
    // The clamps keep the origin on the board even if no offset is 0. For offsets 0 to 2 at width
    // 9 the last origin is min(8, 8 - 2) = 6; a shape larger than the board leaves an empty range.
    const int y0 = std::max(0, -minY), y1 = std::min(_width - 1, _width - 1 - maxY);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            bool fits = true;
            for (const Vector2Int o : offsets) {
                // No bounds test is needed, because the origin ranges already keep each offset on
                // the board.
                if (_grids[static_cast<size_t>(x + o.x + _width * (y + o.y))].Block) {
                    fits = false;
                    break;
                }
            }
            if (fits) return true;
        }
    }
    return false;
}

std::optional<float> BoardGrid::BoardScale(int width) {
    switch (width) {
        case 8:
            return 1.2f;
        case 9:
            return 1.1f;
        case 10:
            return 1.0f;
        default:
            return std::nullopt;
    }
}
