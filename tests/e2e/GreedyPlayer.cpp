/*
 * Looks one move ahead: each legal drop of each tray piece is simulated on a copy of the board's
 * fill state, scored for the given aim, and the best one is dragged through the driver. Nothing is
 * remembered between moves, so every choice starts from the board as it stands.
 */
#include "GreedyPlayer.h"

#include <algorithm>
#include <set>

#include "gameplay/Block.h"
#include "gameplay/ChessBoard.h"
#include "gameplay/GameManager.h"
#include "gameplay/Puzzle.h"

namespace ornath::e2e {

using Ornath::Data::BlockType;

namespace {

// An empty cell is not special.
bool IsSpecial(const ChessBoard& board, int index) {
    const Block* block = board.Grids()[static_cast<size_t>(index)].Block.Get();
    return block && block->BlockType() != BlockType::Normal;
}

}  // namespace

std::vector<int> GreedyPlayer::ClearedBy(const app::GameDriver& game, const std::vector<int>& covered,
                                         int* lines) {
    const ChessBoard& board = game.Board();
    const int width = board.BoardWidth();
    std::vector<bool> filled(static_cast<size_t>(width * width));
    for (const ChessBoardGrid& cell : board.Grids())
        filled[static_cast<size_t>(cell.Index)] = bool(cell.Block);
    for (int index : covered) filled[static_cast<size_t>(index)] = true;

    // A set, because crossing lines share cells: a full row and column on a 9-wide board count as
    // 2 lines but 17 cells.
    std::set<int> cleared;
    int count = 0;
    auto take = [&](const std::vector<int>& line) {
        if (std::all_of(line.begin(), line.end(), [&](int i) { return filled[static_cast<size_t>(i)]; })) {
            cleared.insert(line.begin(), line.end());
            ++count;
        }
    };
    for (int y = 0; y < width; ++y) {
        std::vector<int> row, column;
        for (int x = 0; x < width; ++x) {
            // Swapping the factors turns the row into the column: for y = 2 and width 9 the row is
            // 18 to 26, the column 2, 11, up to 74.
            row.push_back(x + width * y);
            column.push_back(y + width * x);
        }
        take(row);
        take(column);
    }
    // Only the 9-wide Sudoku board also clears 3 by 3 boxes; bx = 1, by = 2 starts at index 57.
    if (game.Game().GameMode() == GameMode::Sudoku && width == 9) {
        for (int by = 0; by < 3; ++by) {
            for (int bx = 0; bx < 3; ++bx) {
                std::vector<int> box;
                for (int y = 0; y < 3; ++y)
                    for (int x = 0; x < 3; ++x) box.push_back(3 * bx + x + width * (3 * by + y));
                take(box);
            }
        }
    }
    if (lines) *lines = count;
    return {cleared.begin(), cleared.end()};
}

std::optional<GreedyMove> GreedyPlayer::Choose(const app::GameDriver& game, Aim aim) {
    const ChessBoard& board = game.Board();
    const int width = board.BoardWidth();
    // Rows and columns that hold a goal block: the ones worth completing.
    std::set<int> goalRows, goalColumns;
    for (const ChessBoardGrid& cell : board.Grids()) {
        if (IsSpecial(board, cell.Index)) {
            goalRows.insert(cell.Position.y);
            goalColumns.insert(cell.Position.x);
        }
    }

    std::optional<GreedyMove> best;
    for (Puzzle* piece : game.TrayPieces()) {
        for (const Vector2Int cell : game.LegalDrops(*piece)) {
            std::vector<int> covered;
            const engine::Vector2 point{static_cast<float>(ChessBoard::CellSize * cell.x),
                                        static_cast<float>(ChessBoard::CellSize * cell.y)};
            // Fills `covered` with the cells the piece would take, which the scoring below relies
            // on.
            if (!board.CheckPuzzleCanPlaceOnBoard(*piece, point, covered)) continue;
            GreedyMove move{piece, cell, 0, 0, 0};
            const std::vector<int> cleared = ClearedBy(game, covered, &move.linesCleared);
            for (int index : cleared) move.specialsCleared += IsSpecial(board, index) ? 1 : 0;

            if (aim == Aim::CollectGoals) {
                int buildUp = 0;
                for (int index : covered) {
                    const int x = index % width, y = index / width;
                    buildUp += (goalRows.count(y) ? 3 : 0) + (goalColumns.count(x) ? 3 : 0);
                }
                // Goal blocks outweigh lines, and lines outweigh build-up. One goal block, one
                // line and four cells in goal rows only give 1000 + 100 + 12 = 1112, while two
                // lines without a goal block give just 200 plus build-up.
                move.value = 1000 * move.specialsCleared + 100 * move.linesCleared + buildUp;
            } else {
                // Lowest rows first, and a clear only as a last resort.
                int height = 0;
                for (int index : covered) height += index / width;
                // Covering cells 0, 1 and 9 on a 9-wide board scores -1; the same drop completing
                // a line scores -100001, below any drop that clears nothing.
                move.value = -100000 * move.linesCleared - height;
            }
            // Strictly greater, so the earliest candidate wins a tie and the same tray and drop
            // order give the same move.
            if (!best || move.value > best->value) best = move;
        }
    }
    return best;
}

bool GreedyPlayer::PlayOne(app::GameDriver& game, Aim aim) {
    const std::optional<GreedyMove> move = Choose(game, aim);
    // With no move to make this is false before the empty optional is dereferenced.
    return move && game.Drag(*move->piece, move->cell);
}

}  // namespace ornath::e2e
