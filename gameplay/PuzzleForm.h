#pragma once
// One form (rotation) of a piece: the cell offset of each block, in block order, from the origin cell, and
// the form's visual centre in local units measured from the origin block.
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "gameplay/Vector2Int.h"

class PuzzleForm {
public:
    PuzzleForm() = default;
    PuzzleForm(std::vector<Vector2Int> blocksOffset, engine::Vector2 moveCenter)
        : _blocksOffset(std::move(blocksOffset)), _moveCenter(moveCenter) {}

    const std::vector<Vector2Int>& BlocksOffset() const { return _blocksOffset; }
    engine::Vector2 MoveCenter() const { return _moveCenter; }

    // The centre of the offsets' bounding box in local units, which is what centres a form under the finger.
    static engine::Vector2 CenterOf(const std::vector<Vector2Int>& offsets);

private:
    std::vector<Vector2Int> _blocksOffset;
    engine::Vector2 _moveCenter;
};
