#pragma once
// One tutorial step: the board it starts with, the tray it deals (one piece template per slot, named as in
// the mode's piece library; none for an empty slot, each piece in its template's first form) and the one
// cell at which its drop is accepted.
#include <optional>
#include <string>
#include <vector>

#include "gameplay/SerializedChessBoardGrid.h"
#include "gameplay/Vector2Int.h"

struct StepSO {
    int ChessBoardWidth = 9;
    std::vector<Ornath::Data::SerializedChessBoardGrid> PreSpawnedGrids;
    std::vector<std::optional<std::string>> PreSpawnedPuzzles;
    Vector2Int SpecificPutDownPosition;
};
