#pragma once
// One placement tried on a copy of the board, with the level mode's rules: the piece's blocks land, magnets
// pull the lines they share with another uncovered magnet, full rows and columns through the placed cells
// clear (ice loses a layer, other covers hold their block), and then colour-change blocks take their next
// colour and timer bombs count the move. The board's random goal block is left out: the bot cannot foresee
// it.
#include <optional>
#include <utility>
#include <vector>

#include "BotBoard.h"

namespace bot {

struct BotOutcome {
    BotBoard Board;         // after clearing and the special blocks' move
    int LinesCleared = 0;   // full rows and columns, and the lines magnets pulled
    int BlocksCleared = 0;  // blocks that left the board
    // What the clear collected, one entry per item, as the goal system counts it.
    std::vector<std::pair<Ornath::Data::GoalType, Ornath::Data::BlockColor>> Collected;
    int IceCracked = 0;     // ice layers broken that still leave a layer on their block
    bool Exploded = false;  // a timer bomb counted its last move
};

class BotPlacement {
public:
    static constexpr int TimerBombExplodeLife = 9;

    // Whether the offsets fit with their origin at `origin`: every covered cell on the board and empty.
    static bool Fits(const BotBoard& board, const std::vector<Vector2Int>& offsets, Vector2Int origin);
    // Whether the offsets fit with their origin at any cell.
    static bool FitsAnywhere(const BotBoard& board, const std::vector<Vector2Int>& offsets);

    // The outcome of dropping `piece` with its origin block at `origin`; none when it does not fit there.
    static std::optional<BotOutcome> Simulate(const BotBoard& board, const BotPiece& piece, Vector2Int origin,
                                              const BotLevel& level);

    // The colour after `color` in the level's cycle, wrapping; the first colour when `color` is not in it.
    static Ornath::Data::BlockColor NextColor(const BotLevel& level, Ornath::Data::BlockColor color);

private:
    static void AddLine(const BotBoard& board, bool row, int line, std::vector<char>& marked);
    static bool IsUncoveredMagnet(const BotCell& cell);
    static void PullMagnetLines(const BotBoard& board, Vector2Int magnet, std::vector<char>& marked,
                                int& lines);
    static void ClearCell(BotCell& cell, BotOutcome& outcome);
    static void AdvanceSpecialBlocks(BotOutcome& outcome, const BotLevel& level);
};

}  // namespace bot
