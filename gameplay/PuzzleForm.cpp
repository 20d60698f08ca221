/*
 * Finds the middle of a form's bounding box in cells and scales it to local units.
 */
#include "gameplay/PuzzleForm.h"

#include <algorithm>

#include "gameplay/BoardGrid.h"

engine::Vector2 PuzzleForm::CenterOf(const std::vector<Vector2Int>& offsets) {
    if (offsets.empty()) return {0, 0};
    int minX = offsets[0].x, maxX = minX, minY = offsets[0].y, maxY = minY;
    for (const Vector2Int o : offsets) {
        minX = std::min(minX, o.x);
        maxX = std::max(maxX, o.x);
        minY = std::min(minY, o.y);
        maxY = std::max(maxY, o.y);
    }
    const float cell = static_cast<float>(BoardGrid::CellSize);
    // Halving as a float keeps half cells: x from 0 to 1 gives 0.5 cells, where integer division
    // would give 0.
    return {0.5f * static_cast<float>(minX + maxX) * cell, 0.5f * static_cast<float>(minY + maxY) * cell};
}
