#pragma once
// Reads what the bot plays on out of the running game: the board's cells, the tray pieces in their current
// forms (with the cells the game accepts each at), the goals still open and the level's colour cycle.
#include <vector>

#include "BotBoard.h"

class ChessBoard;
class GoalSystem;
class Puzzle;
class PuzzleLibrary;

namespace bot {

class BotView {
public:
    static BotBoard ReadBoard(const ChessBoard& board);
    // `origins` are the cells the game accepts the piece's origin at now.
    static BotPiece ReadPiece(const Puzzle& piece, int slot, std::vector<Vector2Int> origins);
    // Every goal of the level, the finished ones included.
    static std::vector<BotGoal> ReadGoals(const GoalSystem& goals);
    // The colour cycle, and the pieces the tray deals from.
    static BotLevel ReadLevel(const GoalSystem& goals, const PuzzleLibrary& library);
};

}  // namespace bot
