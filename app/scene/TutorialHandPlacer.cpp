#include "app/scene/TutorialHandPlacer.h"

#include "gameplay/BoardGrid.h"
#include "gameplay/Puzzle.h"
#include "gameplay/TutorialSystem.h"
#include "screens/UIPuzzleTable.h"

namespace ornath::app {

void TutorialHandPlacer::LateUpdate() {
    engine::GameObject* hand = _hand.Get();
    const engine::GameObject* origin = _boardOrigin.Get();
    const StepSO* step = nullptr;
    if (!hand || !origin || !_tutorialSystem || !_tutorialSystem->TryGetCurrentStep(GameMode::Sudoku, step))
        return;

    std::vector<Vector2Int> cells{step->SpecificPutDownPosition};
    if (const UIPuzzleTable* tray = _tray.Get(); tray && !tray->RemainingPuzzles().empty()) {
        if (const Puzzle* piece = tray->RemainingPuzzles().front().Get())
            cells = piece->GetBlocksOffsetPositionInGrid(step->SpecificPutDownPosition);
    }
    if (cells.empty()) return;
    engine::Vector2 middle;
    for (const Vector2Int cell : cells) middle = middle + BoardGrid::CellLocalPosition(cell).xy();
    middle = middle * (1.f / static_cast<float>(cells.size()));
    const engine::Vector2 world = origin->transform().TransformPoint(middle);
    hand->transform().SetPosition({world.x, world.y, 0});
}

}  // namespace ornath::app
