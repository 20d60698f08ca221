#pragma once
// Boards for the bot's unit tests, drawn as text with the top row first (as level files count rows):
//   .  empty   N plain   S star   M magnet   T timer bomb (life 0)   R B G colour-change block
//   I  plain under one layer of ice   J under two layers   V under a vine (never leaves by clearing)
#include <string>
#include <vector>

#include "BotBoard.h"

namespace bot {

inline BotCell CellFromChar(char c) {
    using Ornath::Data::BlockColor;
    using Ornath::Data::BlockType;
    using Ornath::Data::CoverType;
    BotCell cell;
    cell.Occupied = c != '.';
    switch (c) {
        case 'S':
            cell.Type = BlockType::Star;
            break;
        case 'M':
            cell.Type = BlockType::Magnet;
            break;
        case 'T':
            cell.Type = BlockType::TimerBomb;
            break;
        case 'R':
            cell.Type = BlockType::ColorChange;
            cell.Color = BlockColor::Red;
            break;
        case 'B':
            cell.Type = BlockType::ColorChange;
            cell.Color = BlockColor::Blue;
            break;
        case 'G':
            cell.Type = BlockType::ColorChange;
            cell.Color = BlockColor::Green;
            break;
        case 'I':
            cell.Cover = CoverType::Ice;
            cell.CoverLayers = 1;
            break;
        case 'J':
            cell.Cover = CoverType::Ice;
            cell.CoverLayers = 2;
            break;
        case 'V':
            cell.Cover = CoverType::Vine;
            cell.CoverLayers = 1;
            break;
        default:
            break;
    }
    return cell;
}

inline BotBoard BoardFromText(const std::vector<std::string>& rows) {
    const int width = static_cast<int>(rows.size());
    BotBoard board(width);
    for (int r = 0; r < width; ++r) {
        for (int x = 0; x < width && x < static_cast<int>(rows[static_cast<size_t>(r)].size()); ++x) {
            board.At({x, width - 1 - r}) = CellFromChar(rows[static_cast<size_t>(r)][static_cast<size_t>(x)]);
        }
    }
    return board;
}

inline std::vector<std::string> BoardToText(const BotBoard& board) {
    std::vector<std::string> rows;
    for (int y = board.Width - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < board.Width; ++x) row += board.At({x, y}).Occupied ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

// A piece of plain blocks with the given offsets; `blocks` gives the kinds of its first blocks.
inline BotPiece PieceOf(int slot, std::vector<Vector2Int> offsets, const std::string& blocks = "") {
    BotPiece piece;
    piece.Slot = slot;
    piece.Offsets = std::move(offsets);
    for (size_t i = 0; i < piece.Offsets.size(); ++i) {
        piece.Blocks.push_back(CellFromChar(i < blocks.size() ? blocks[i] : 'N'));
    }
    return piece;
}

}  // namespace bot
