#pragma once
// How much room the board leaves for the pieces still to come. A tray slot dealt at random takes any piece
// of the library in any of its forms, so the chance that such a piece fits nowhere is the plainest measure
// of how close the board is to ending the game; walled-in cells and a long border around the empty space
// are the signs of a board breaking up. Rows are kept as bit masks so that a whole library can be tried
// against every board the bot considers.
#include <cstdint>
#include <vector>

#include "BotBoard.h"

namespace bot {

class BotRoom {
public:
    static BotShape ShapeOf(const std::vector<Vector2Int>& offsets);
    // One mask per row, bit x set where column x holds a block.
    static std::vector<uint32_t> RowMasks(const BotBoard& board);
    static bool FitsAnywhere(const std::vector<uint32_t>& rows, int width, const BotShape& shape);
    // The chance that a piece drawn uniformly from the library, in a form drawn uniformly from its own,
    // fits nowhere on the board. 0 for an empty library.
    static double ChanceNothingFits(const std::vector<uint32_t>& rows, int width, const BotLibrary& library);
    static double ChanceNothingFits(const BotBoard& board, const BotLibrary& library) {
        return ChanceNothingFits(RowMasks(board), board.Width, library);
    }

    // Empty cells with no empty neighbour (the board's edge counts as filled): only a single block fits them.
    static int WalledInCells(const std::vector<uint32_t>& rows, int width);
    // Neighbouring pairs of one empty and one filled cell: the length of the border around the empty space,
    // short when the space is in one piece.
    static int Border(const std::vector<uint32_t>& rows, int width);
};

}  // namespace bot
