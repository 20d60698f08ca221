#pragma once
// The playing bot's choice of move. Every tray piece at every cell the game accepts it at is tried on a copy
// of the board (BotPlacement) and scored on:
//   1. whether it wins the level now, or loses it (a timer bomb goes off, or the pieces left on the tray no
//      longer fit anywhere);
//   2. how many lines it clears;
//   3. how far it brings the open goals (items collected, ice cracked, bombs nearer defusing);
//   4. how open it leaves the board: the chance that a piece dealt at random then fits nowhere, empty cells
//      walled in on every side, and the length of the border between the empty and the filled part.
// The weights were tuned by playing the shipped levels. The room left for a random piece weighs as much as
// the lines, since a dealt piece that fits nowhere usually ends the level; a bomb about to go off outweighs
// either.
//
// With more than one piece on the tray the bot looks one placement further: the most promising first moves
// are each followed by the best placement of another tray piece, and a first move is worth what it gains
// itself plus what that best follow-up scores. Ties go to the first piece and the lowest cell, so a run is
// repeatable.
#include <optional>
#include <vector>

#include "BotBoard.h"
#include "BotPlacement.h"

namespace bot {

struct BotScore {
    bool Wins = false;
    bool Loses = false;
    int Lines = 0;
    int GoalItems = 0;      // items collected that an open goal still needed
    int IceCracked = 0;     // layers broken off ice an open goal wants, short of its last one
    int WastedItems = 0;    // items for a reached goal that starve an open goal of the same kind
    int StuckPieces = 0;    // other tray pieces that fit nowhere afterwards
    double NoRoom = 0;      // the chance that a piece dealt at random fits nowhere afterwards
    int WalledInCells = 0;  // empty cells without an empty neighbour
    int Border = 0;         // neighbouring pairs of one empty and one filled cell
    double BombDanger = 0;  // grows as a bomb nears its last move with its lines far from full
    double Immediate = 0;   // what the move gains by itself: the win, the lines and the goal progress
    double Total = 0;
};

struct BotChoice {
    BotMove Move;
    BotScore Score;    // of the move itself
    double Value = 0;  // with the best follow-up placement, when the bot looked further
};

class BotStrategy {
public:
    static constexpr double WinWeight = 1e9;
    static constexpr double LoseWeight = -1e8;
    static constexpr double LineWeight = 100;
    static constexpr double GoalItemWeight = 70;
    static constexpr double IceCrackWeight = 30;
    static constexpr double WastedItemWeight = -60;
    static constexpr double StuckPieceWeight = -250;
    static constexpr double NoRoomWeight = -5000;
    static constexpr double BombWeight = 4000;
    static constexpr double WalledInWeight = -20;
    static constexpr double BorderWeight = -3;
    // How many of the best first moves are followed one placement further.
    static constexpr int LookAheadWidth = 12;

    // The best move for this tray, or none when no piece fits anywhere. `goals` are the level's goals.
    static std::optional<BotChoice> ChooseMove(const BotBoard& board, const std::vector<BotPiece>& tray,
                                               const std::vector<BotGoal>& goals, const BotLevel& level);

    // The score of one tried placement; `others` are the tray pieces that stay behind.
    static BotScore Score(const BotOutcome& outcome, const std::vector<const BotPiece*>& others,
                          const std::vector<BotGoal>& goals, const BotLevel& level);

    // The goals once the outcome's collections are counted.
    static std::vector<BotGoal> GoalsAfter(const BotOutcome& outcome, const std::vector<BotGoal>& goals);

    // The danger of the board's timer bombs (see BotStrategy.cpp).
    static double BombDanger(const BotBoard& board);

private:
    struct Candidate {
        const BotPiece* Piece = nullptr;
        Vector2Int Origin;
        BotOutcome Outcome;
        BotScore Score;
    };
    // Every placement of the tray's pieces (each at its accepted cells), in tray order and cell order.
    static std::vector<Candidate> Placements(const BotBoard& board, const std::vector<const BotPiece*>& tray,
                                             const std::vector<BotGoal>& goals, const BotLevel& level);
    // The best score of placing one of `tray` on the outcome's board; none when no piece fits.
    static std::optional<double> BestFollowUp(const Candidate& first,
                                              const std::vector<const BotPiece*>& tray,
                                              const std::vector<BotGoal>& goals, const BotLevel& level);
    static int CountGoalItems(const BotOutcome& outcome, const std::vector<BotGoal>& goals, bool& allMet,
                              int& wasted);
    static bool IsOpen(const std::vector<BotGoal>& goals, Ornath::Data::GoalType type);
};

}  // namespace bot
