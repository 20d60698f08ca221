#pragma once
// The board's cells and the geometry and fit tests over them, free of any drawing so the board behaviour,
// the spawner's candidate search and the benchmarks share one implementation.
//
// Coordinates: column x grows to the right, row y upwards (row 0 at the bottom); cell (x, y) has index
// x + width * y and its centre at local (94 x, 94 y).
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "gameplay/ChessBoardGrid.h"
#include "gameplay/Vector2Int.h"

class BoardGrid {
public:
    static constexpr int CellSize = 94;
    static constexpr int MinBoardWidth = 4;
    // The widest board that still fits the 1080-unit canvas at scale 1.
    static constexpr int MaxBoardWidth = 10;
    static constexpr float MinBoardBackgroundSize = 440;
    static constexpr int DefaultBoardWidth = 9;

    static constexpr bool IsSupportedWidth(int width) {
        return width >= MinBoardWidth && width <= MaxBoardWidth;
    }

    explicit BoardGrid(int width = DefaultBoardWidth) { Build(width); }

    int Width() const { return _width; }
    int CellCount() const { return static_cast<int>(_grids.size()); }
    std::vector<ChessBoardGrid>& Grids() { return _grids; }
    const std::vector<ChessBoardGrid>& Grids() const { return _grids; }

    // A new array of width x width empty cells in index order.
    void Build(int width);

    // False for any index outside the array.
    bool IsCellEmpty(int index) const;
    bool IsInside(Vector2Int cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x < _width && cell.y < _width;
    }

    int GridPositionToGridIndex(Vector2Int cell) const { return GridPositionToGridIndex(cell, _width); }
    static constexpr int GridPositionToGridIndex(Vector2Int cell, int width) {
        return cell.x + width * cell.y;
    }
    static constexpr Vector2Int GridIndexToGridPosition(int index, int width) {
        return {index % width, index / width};
    }
    static engine::Vector3 CellLocalPosition(Vector2Int cell) {
        return {static_cast<float>(CellSize * cell.x), static_cast<float>(CellSize * cell.y), 0};
    }

    // The cell under a point in board units, each coordinate rounded half to even (0.5 -> 0, 1.5 -> 2).
    // `cell` is always set; the answer says whether it lies on a board of `width`.
    static bool LocalToGridPosition(engine::Vector2 point, int width, Vector2Int& cell);

    // Whether offsets placed with their origin at `origin` cover only empty cells on the board. When
    // `indexes` is given it receives the covered indexes in offset order (partly filled on false).
    bool FitsAt(std::span<const Vector2Int> offsets, Vector2Int origin,
                std::vector<int>* indexes = nullptr) const;

    // Whether the offsets fit with their origin at any cell. Tries only origins that keep the whole shape
    // inside the board, which gives the same answer as trying every cell in index order.
    bool FitsAnywhere(std::span<const Vector2Int> offsets) const;

    // The background's side for a width: 440 at 4, and 94 more for each further column.
    static constexpr float BackgroundSize(int width) {
        return static_cast<float>(CellSize * width - CellSize * MinBoardWidth) + MinBoardBackgroundSize;
    }
    // The board's scale for the widths that have one (8: 1.2, 9: 1.1, 10: 1); other widths keep theirs.
    static std::optional<float> BoardScale(int width);

private:
    int _width = DefaultBoardWidth;
    std::vector<ChessBoardGrid> _grids;
};
