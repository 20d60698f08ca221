#pragma once
// One board cell. Created only by the board; the block handle reads null once its block is destroyed, so a
// cell never points at a dead block.
#include "engine/core/Handle.h"
#include "gameplay/Vector2Int.h"

class Block;

struct ChessBoardGrid {
    engine::Handle<::Block> Block;  // none: the cell is empty
    Vector2Int Position;
    int Index = 0;
};
