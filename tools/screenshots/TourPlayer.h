#pragma once
// The few moves the screenshot tour needs, found over the tray and every cell the game allows: the move that
// clears the most lines, or the one that fills the board from the bottom without clearing (to run out of
// moves or to let a timer bomb count down). Ties go to the first piece and the lowest cell.
#include <optional>
#include <vector>

#include "app/GameDriver.h"
#include "gameplay/Vector2Int.h"

class Puzzle;

namespace ornath::tour {

struct TourMove {
    Puzzle* piece = nullptr;
    Vector2Int cell;
    int lines = 0;
};

class TourPlayer {
public:
    enum class Aim { ClearMost, AvoidClears };

    static std::optional<TourMove> Choose(const app::GameDriver& game, Aim aim);
    // Chooses and plays; false when no piece fits or the drop was refused.
    static bool PlayOne(app::GameDriver& game, Aim aim);
    // The lines (rows, columns and, in the endless mode, boxes) a drop on `covered` would complete now.
    static int LinesCompletedBy(const app::GameDriver& game, const std::vector<int>& covered);
};

}  // namespace ornath::tour
