/*
 * Works out what one drop does to a board by playing it on a copy, so the caller's board stays as
 * it was. Simulate drives the other helpers in a fixed order: land the blocks, mark the lines that
 * go, clear the marked cells, then advance the special blocks that remain. Marking and clearing
 * are separate passes that share one flag per cell index, so lines are judged while their blocks
 * are still in place.
 */
#include "BotPlacement.h"

#include <algorithm>
#include <climits>

#include "gameplay/GoalSystem.h"

namespace bot {

using Ornath::Data::BlockColor;
using Ornath::Data::BlockType;
using Ornath::Data::CoverType;
using Ornath::Data::GoalType;

bool BotPlacement::Fits(const BotBoard& board, const std::vector<Vector2Int>& offsets, Vector2Int origin) {
    // Without this check the loop would accept a piece with no offsets; Simulate also relies on
    // it, since its bounding box needs at least one cell.
    if (offsets.empty()) return false;
    for (const Vector2Int offset : offsets) {
        if (!board.IsEmpty(origin + offset)) return false;
    }
    return true;
}

bool BotPlacement::FitsAnywhere(const BotBoard& board, const std::vector<Vector2Int>& offsets) {
    for (int y = 0; y < board.Width; ++y) {
        for (int x = 0; x < board.Width; ++x) {
            if (Fits(board, offsets, {x, y})) return true;
        }
    }
    return false;
}

BlockColor BotPlacement::NextColor(const BotLevel& level, BlockColor color) {
    const auto& colors = level.Colors;
    // A level without a cycle leaves the colour as it is.
    if (colors.empty()) return color;
    const auto it = std::find(colors.begin(), colors.end(), color);
    if (it == colors.end() || std::next(it) == colors.end()) return colors.front();
    return *std::next(it);
}

void BotPlacement::AddLine(const BotBoard& board, bool row, int line, std::vector<char>& marked) {
    for (int k = 0; k < board.Width; ++k) {
        // On a board 4 wide, row 2 marks indices 8 to 11 and column 2 marks 2, 6, 10 and 14.
        marked[static_cast<size_t>(board.IndexOf(row ? Vector2Int{k, line} : Vector2Int{line, k}))] = 1;
    }
}

bool BotPlacement::IsUncoveredMagnet(const BotCell& cell) {
    return cell.Occupied && cell.Type == BlockType::Magnet && cell.Cover == CoverType::None;
}

// A magnet pulls its row when another uncovered magnet sits in that row, and its column likewise.
void BotPlacement::PullMagnetLines(const BotBoard& board, Vector2Int magnet, std::vector<char>& marked,
                                   int& lines) {
    // The magnet's own cell is skipped so that it cannot be its own partner, and the first partner
    // found ends the scan, so further partners in the row do not count the line again.
    for (int x = 0; x < board.Width; ++x) {
        if (x != magnet.x && IsUncoveredMagnet(board.At({x, magnet.y}))) {
            AddLine(board, true, magnet.y, marked);
            ++lines;
            break;
        }
    }
    for (int y = 0; y < board.Width; ++y) {
        if (y != magnet.y && IsUncoveredMagnet(board.At({magnet.x, y}))) {
            AddLine(board, false, magnet.x, marked);
            ++lines;
            break;
        }
    }
}

void BotPlacement::ClearCell(BotCell& cell, BotOutcome& outcome) {
    if (!cell.Occupied) return;
    if (cell.Cover == CoverType::Ice) {
        // Two layers take two clears to break: the first leaves one and counts as cracked, the
        // second collects the ice. The block itself stays, bare, until a later clear.
        if (--cell.CoverLayers <= 0) {
            outcome.Collected.emplace_back(GoalType::Ice, cell.Color);
            cell.Cover = CoverType::None;
            cell.CoverLayers = 0;
        } else {
            ++outcome.IceCracked;
        }
        return;
    }
    if (cell.Cover != CoverType::None) return;
    outcome.Collected.emplace_back(GoalSystem::BlockTypeToGoalType(cell.Type), cell.Color);
    ++outcome.BlocksCleared;
    // Reset last, because the type and colour are read for the goals just above.
    cell = BotCell{};
}

void BotPlacement::AdvanceSpecialBlocks(BotOutcome& outcome, const BotLevel& level) {
    for (BotCell& cell : outcome.Board.Cells) {
        // A block whose last ice layer broke in this same move is already bare here, so it
        // advances at once.
        if (!cell.Occupied || cell.Cover != CoverType::None) continue;
        if (cell.Type == BlockType::ColorChange) {
            cell.Color = NextColor(level, cell.Color);
        } else if (cell.Type == BlockType::TimerBomb) {
            if (++cell.Life >= TimerBombExplodeLife) outcome.Exploded = true;
        }
    }
}

std::optional<BotOutcome> BotPlacement::Simulate(const BotBoard& board, const BotPiece& piece,
                                                 Vector2Int origin, const BotLevel& level) {
    // This comes before any write because At does not check bounds.
    if (!Fits(board, piece.Offsets, origin)) return std::nullopt;

    BotOutcome outcome;
    outcome.Board = board;
    BotBoard& after = outcome.Board;
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    std::vector<Vector2Int> magnets;
    for (size_t i = 0; i < piece.Offsets.size(); ++i) {
        const Vector2Int cell = origin + piece.Offsets[i];
        BotCell block = i < piece.Blocks.size() ? piece.Blocks[i] : BotCell{};
        block.Occupied = true;
        if (block.Type == BlockType::Magnet) magnets.push_back(cell);
        after.At(cell) = block;
        minX = std::min(minX, cell.x);
        maxX = std::max(maxX, cell.x);
        minY = std::min(minY, cell.y);
        maxY = std::max(maxY, cell.y);
    }

    std::vector<char> marked(after.Cells.size(), 0);
    // Pulled once the whole piece has landed, so magnets of the same piece can pair with each
    // other.
    for (const Vector2Int magnet : magnets) PullMagnetLines(after, magnet, marked, outcome.LinesCleared);

    // Only the lines through the placed cells' bounding box, as the board's preview looks.
    const auto full = [&](bool row, int line) {
        for (int k = 0; k < after.Width; ++k) {
            if (!after.At(row ? Vector2Int{k, line} : Vector2Int{line, k}).Occupied) return false;
        }
        return true;
    };
    // The range spans the box, not just the covered cells: offsets (0, 0) and (2, 2) also have the
    // row and column between them checked.
    for (int y = minY; y <= maxY; ++y) {
        if (full(true, y)) {
            AddLine(after, true, y, marked);
            ++outcome.LinesCleared;
        }
    }
    for (int x = minX; x <= maxX; ++x) {
        if (full(false, x)) {
            AddLine(after, false, x, marked);
            ++outcome.LinesCleared;
        }
    }

    for (size_t i = 0; i < marked.size(); ++i) {
        // A cell where two marked lines cross is cleared once, so ice there loses a single layer.
        if (marked[i]) ClearCell(after.Cells[i], outcome);
    }
    AdvanceSpecialBlocks(outcome, level);
    return outcome;
}

}  // namespace bot
