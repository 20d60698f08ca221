/*
 * Turns pieces and the board into rows of bits, bit x standing for column x, and measures the free
 * space with shifts and ANDs. RowMasks feeds FitsAnywhere, WalledInCells and Border, and ShapeOf
 * builds the masks that FitsAnywhere slides over the board. The masks have 32 bits, so a board
 * must be narrower than 32 cells.
 */
#include "BotRoom.h"

#include <algorithm>
#include <bit>
#include <climits>

namespace bot {

// Offsets may be negative: subtracting the minimum puts the lowest row at index 0 and the leftmost
// column at bit 0. Without offsets the shape has no rows, and FitsAnywhere rejects it.
BotShape BotRoom::ShapeOf(const std::vector<Vector2Int>& offsets) {
    BotShape shape;
    if (offsets.empty()) return shape;
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    for (const Vector2Int o : offsets) {
        minX = std::min(minX, o.x);
        maxX = std::max(maxX, o.x);
        minY = std::min(minY, o.y);
        maxY = std::max(maxY, o.y);
    }
    shape.Width = maxX - minX + 1;
    shape.Height = maxY - minY + 1;
    shape.Rows.assign(static_cast<size_t>(shape.Height), 0);
    for (const Vector2Int o : offsets) shape.Rows[static_cast<size_t>(o.y - minY)] |= 1u << (o.x - minX);
    return shape;
}

std::vector<uint32_t> BotRoom::RowMasks(const BotBoard& board) {
    std::vector<uint32_t> rows(static_cast<size_t>(board.Width), 0);
    for (int y = 0; y < board.Width; ++y) {
        for (int x = 0; x < board.Width; ++x) {
            if (board.At({x, y}).Occupied) rows[static_cast<size_t>(y)] |= 1u << x;
        }
    }
    return rows;
}

bool BotRoom::FitsAnywhere(const std::vector<uint32_t>& rows, int width, const BotShape& shape) {
    if (shape.Rows.empty() || shape.Width > width || shape.Height > width) return false;
    for (int y = 0; y + shape.Height <= width; ++y) {
        // This bound keeps the shifted mask inside the row; bits past the edge would meet no block
        // and pass as free.
        for (int x = 0; x + shape.Width <= width; ++x) {
            bool fits = true;
            for (int r = 0; r < shape.Height && fits; ++r) {
                fits = (rows[static_cast<size_t>(y + r)] & (shape.Rows[static_cast<size_t>(r)] << x)) == 0;
            }
            if (fits) return true;
        }
    }
    return false;
}

double BotRoom::ChanceNothingFits(const std::vector<uint32_t>& rows, int width, const BotLibrary& library) {
    if (library.empty()) return 0;
    double chance = 0;
    for (const std::vector<BotShape>& forms : library) {
        // Avoids 0 / 0. The piece still counts in the divisor below, as if it fitted.
        if (forms.empty()) continue;
        int stuck = 0;
        for (const BotShape& form : forms) stuck += FitsAnywhere(rows, width, form) ? 0 : 1;
        chance += static_cast<double>(stuck) / static_cast<double>(forms.size());
    }
    return chance / static_cast<double>(library.size());
}

int BotRoom::WalledInCells(const std::vector<uint32_t>& rows, int width) {
    if (width <= 0) return 0;
    const uint32_t full = (1u << width) - 1;
    int count = 0;
    for (int y = 0; y < width; ++y) {
        const uint32_t row = rows[static_cast<size_t>(y)];
        const uint32_t left = (row << 1) | 1u;                    // bit x: x - 1 is filled or off the board
        const uint32_t right = (row >> 1) | (1u << (width - 1));  // bit x: x + 1 is filled or off the board
        const uint32_t below = y > 0 ? rows[static_cast<size_t>(y - 1)] : full;
        const uint32_t above = y + 1 < width ? rows[static_cast<size_t>(y + 1)] : full;
        // `full` drops the bits that ~row sets past the edge. Top row 0b0101 over 0b0111 at width
        // 4: empty 0b1010, left 0b1011, right 0b1010 and below 0b0111 leave 0b0010, one cell.
        count += std::popcount(~row & left & right & below & above & full);
    }
    return count;
}

int BotRoom::Border(const std::vector<uint32_t>& rows, int width) {
    if (width <= 0) return 0;  // a board not read yet
    const uint32_t inner = (1u << (width - 1)) - 1;  // pairs (x, x + 1) inside the row
    int count = 0;
    for (int y = 0; y < width; ++y) {
        const uint32_t row = rows[static_cast<size_t>(y)];
        // The last column would be compared with the 0 shifted in, so `inner` drops it: 0b0101 ^
        // 0b0010 = 0b0111, three pairs at width 4.
        count += std::popcount((row ^ (row >> 1)) & inner);
        // Looking only upwards counts each vertical pair once.
        if (y + 1 < width) count += std::popcount(row ^ rows[static_cast<size_t>(y + 1)]);
    }
    return count;
}

}  // namespace bot
