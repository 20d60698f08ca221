/*
 * Searches one move ahead without changing the board: Choose scores each legal drop of each tray
 * piece, LinesCompletedBy supplies the line count for the score, and PlayOne drags the winner. No
 * state is kept between calls, so each choice starts from the game's current board and tray.
 */
#include "TourPlayer.h"

#include <algorithm>

#include "gameplay/ChessBoard.h"
#include "gameplay/GameManager.h"
#include "gameplay/Puzzle.h"

namespace ornath::tour {

int TourPlayer::LinesCompletedBy(const app::GameDriver& game, const std::vector<int>& covered) {
    const ChessBoard& board = game.Board();
    const int width = board.BoardWidth();
    std::vector<bool> filled(static_cast<size_t>(width * width));
    for (const ChessBoardGrid& cell : board.Grids())
        filled[static_cast<size_t>(cell.Index)] = bool(cell.Block);
    // Overlays the drop on a copy of the occupancy, so the real board stays untouched.
    for (const int index : covered) filled[static_cast<size_t>(index)] = true;
    auto full = [&](auto cellAt, int count) {
        for (int k = 0; k < count; ++k)
            if (!filled[static_cast<size_t>(cellAt(k))]) return false;
        return true;
    };
    int lines = 0;
    for (int i = 0; i < width; ++i) {
        lines += full([&](int k) { return k + width * i; }, width) ? 1 : 0;
        lines += full([&](int k) { return i + width * k; }, width) ? 1 : 0;
    }
    if (game.Game().GameMode() == GameMode::Sudoku && width == 9) {
        for (int box = 0; box < 9; ++box) {
            // Box 5 gives left 6 and bottom 3; its k = 4 is column 7, row 4, index 43.
            const int left = 3 * (box % 3), bottom = 3 * (box / 3);
            lines += full([&](int k) { return left + k % 3 + width * (bottom + k / 3); }, 9) ? 1 : 0;
        }
    }
    return lines;
}

std::optional<TourMove> TourPlayer::Choose(const app::GameDriver& game, Aim aim) {
    std::optional<TourMove> best;
    int bestValue = 0;
    const ChessBoard& board = game.Board();
    for (Puzzle* piece : game.TrayPieces()) {
        for (const Vector2Int cell : game.LegalDrops(*piece)) {
            std::vector<int> covered;
            const engine::Vector2 point{float(ChessBoard::CellSize * cell.x),
                                        float(ChessBoard::CellSize * cell.y)};
            if (!board.CheckPuzzleCanPlaceOnBoard(*piece, point, covered)) continue;
            const int lines = LinesCompletedBy(game, covered);
            int height = 0;
            for (const int index : covered) height += index / board.BoardWidth();
            // Height sums the covered cells' rows, so lower drops win among equal line counts. For
            // ClearMost, two lines at height 30 score 1970, beating one at 12 with 988.
            const int value = aim == Aim::ClearMost ? 1000 * lines - height : -100000 * lines - height;
            // Scores can be negative, so the first candidate must be accepted regardless of
            // bestValue.
            if (!best || value > bestValue) {
                best = TourMove{piece, cell, lines};
                bestValue = value;
            }
        }
    }
    return best;
}

bool TourPlayer::PlayOne(app::GameDriver& game, Aim aim) {
    const std::optional<TourMove> move = Choose(game, aim);
    return move && game.Drag(*move->piece, move->cell);
}

}  // namespace ornath::tour
