#pragma once
// A small, predictable player for the whole-game tests: it looks one move ahead over every tray piece and
// every cell the game allows, works out which rows and columns (and, in the endless mode, boxes) the drop
// would complete, and takes the best move for its aim. Ties go to the first piece and the lowest cell.
#include <optional>
#include <vector>

#include "app/GameDriver.h"
#include "gameplay/Vector2Int.h"

class Puzzle;

namespace ornath::e2e {

struct GreedyMove {
    Puzzle* piece = nullptr;
    Vector2Int cell;
    int value = 0;
    int linesCleared = 0;
    int specialsCleared = 0;  // blocks other than plain ones among the cleared cells
};

class GreedyPlayer {
public:
    enum class Aim {
        // Clear lines, the ones holding goal blocks first, building up the lines through them meanwhile.
        CollectGoals,
        // Never complete a line while another move exists; fill the board from the bottom.
        AvoidClears,
    };

    static std::optional<GreedyMove> Choose(const app::GameDriver& game, Aim aim);
    // Chooses and plays; false when no piece fits (or the drop was refused).
    static bool PlayOne(app::GameDriver& game, Aim aim);

    // The cells a drop of `covered` would clear on the board now, in index order.
    static std::vector<int> ClearedBy(const app::GameDriver& game, const std::vector<int>& covered,
                                      int* lines);
};

}  // namespace ornath::e2e
