#pragma once
// What the playing bot sees of a level: a plain copy of the board's cells, the tray's pieces in their current
// forms and the goals still open. Plain values, so a move can be tried on a copy without touching the scene.
//
// Coordinates follow the board: column x to the right, row y upwards, index x + width * y.
#include <cstdint>
#include <optional>
#include <vector>

#include "gameplay/LevelEnums.h"
#include "gameplay/Vector2Int.h"

namespace bot {

// One board cell, or one block of a piece (where `Occupied` is always true).
struct BotCell {
    bool Occupied = false;
    Ornath::Data::BlockType Type = Ornath::Data::BlockType::Normal;
    Ornath::Data::CoverType Cover = Ornath::Data::CoverType::None;
    int CoverLayers = 0;
    Ornath::Data::BlockColor Color = Ornath::Data::BlockColor::None;
    int Life = 0;  // moves a timer bomb has counted
};

struct BotBoard {
    int Width = 0;
    std::vector<BotCell> Cells;  // Width * Width, in index order

    BotBoard() = default;
    explicit BotBoard(int width) : Width(width), Cells(static_cast<size_t>(width * width)) {}

    bool IsInside(Vector2Int cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x < Width && cell.y < Width;
    }
    int IndexOf(Vector2Int cell) const { return cell.x + Width * cell.y; }
    BotCell& At(Vector2Int cell) { return Cells[static_cast<size_t>(IndexOf(cell))]; }
    const BotCell& At(Vector2Int cell) const { return Cells[static_cast<size_t>(IndexOf(cell))]; }
    bool IsEmpty(Vector2Int cell) const { return IsInside(cell) && !At(cell).Occupied; }
};

// A tray piece as it can be dropped now: its current form's offsets and, in the same order, its blocks.
struct BotPiece {
    int Slot = 0;  // the tray slot it sits in, handed back in the chosen move
    std::vector<Vector2Int> Offsets;
    std::vector<BotCell> Blocks;  // may be shorter than Offsets; missing blocks count as plain
    // The cells the game accepts the origin at, when it says so; none: wherever the piece fits.
    std::optional<std::vector<Vector2Int>> Origins;
};

// A goal of the level: how many more of a kind (and, for colour-change blocks, of a colour) are needed;
// 0 or less once it is reached.
struct BotGoal {
    Ornath::Data::GoalType Type = Ornath::Data::GoalType::Null;
    Ornath::Data::BlockColor Color = Ornath::Data::BlockColor::None;
    int Remaining = 0;
};

// One form of a piece as row masks from its lowest row up (bit x: column x), its cells shifted to start at
// column and row 0 (BotRoom::ShapeOf makes one).
struct BotShape {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Rows;
};

// The pieces a tray may deal, each with its forms.
using BotLibrary = std::vector<std::vector<BotShape>>;

// The rest of the level the bot needs to look ahead: the colour cycle of colour-change blocks, and the
// pieces the tray deals from (none: the bot keeps room for the biggest shapes only).
struct BotLevel {
    std::vector<Ornath::Data::BlockColor> Colors;
    BotLibrary Library;
};

struct BotMove {
    int Slot = -1;
    Vector2Int Origin;
};

}  // namespace bot
