/*
 * Works out the covered cells on every late update, hands the animator a path to their middle and
 * passes the same cells to Mark. Mark renews the position and scale of the mark's root each time,
 * but rearranges the images only when the cells change. The images form a pool that grows and is
 * never cut back. When the hand, the board origin or the current step is missing, LateUpdate
 * leaves the last path and marks as they were.
 */
#include "app/scene/TutorialHandPlacer.h"

#include "engine/core/Scene.h"
#include "gameplay/BoardGrid.h"
#include "gameplay/Puzzle.h"
#include "gameplay/TutorialSystem.h"
#include "screens/UIPuzzleTable.h"

namespace ornath::app {

void TutorialHandPlacer::LateUpdate() {
    TutorialHandAnimator* hand = _hand.Get();
    const engine::GameObject* origin = _boardOrigin.Get();
    const StepSO* step = nullptr;
    if (!hand || !origin || !_tutorialSystem || !_tutorialSystem->TryGetCurrentStep(GameMode::Sudoku, step))
        return;

    std::vector<Vector2Int> cells{step->SpecificPutDownPosition};
    const Puzzle* piece = nullptr;
    // Only the first remaining piece counts. Without one, the list keeps the step's own cell from
    // above.
    if (const UIPuzzleTable* tray = _tray.Get(); tray && !tray->RemainingPuzzles().empty()) {
        piece = tray->RemainingPuzzles().front().Get();
        if (piece) cells = piece->GetBlocksOffsetPositionInGrid(step->SpecificPutDownPosition);
    }
    // The piece may return no cells, and the average below divides by their number.
    if (cells.empty()) return;
    engine::Vector2 middle;
    for (const Vector2Int cell : cells) middle = middle + BoardGrid::CellLocalPosition(cell).xy();
    middle = middle * (1.f / static_cast<float>(cells.size()));
    const engine::Vector2 to = origin->transform().TransformPoint(middle);

    // The move starts on the middle of the piece as the tray shows it.
    engine::Vector2 from = to;
    // The path keeps its start on its end when there is no piece or none of its blocks is left.
    // Empty block entries are neither summed nor counted, so they do not pull the middle aside.
    if (piece && !piece->Blocks().empty()) {
        engine::Vector2 sum;
        int count = 0;
        for (const auto& block : piece->Blocks()) {
            if (!block) continue;
            sum = sum + block->transform().Position().xy();
            ++count;
        }
        if (count > 0) from = sum * (1.f / static_cast<float>(count));
    }
    hand->SetPath(from, to);
    Mark(cells);
}

void TutorialHandPlacer::Mark(const std::vector<Vector2Int>& cells) {
    engine::GameObject* root = _mark.Get();
    const engine::GameObject* origin = _boardOrigin.Get();
    if (!root || !origin) return;
    // The mark lies on the board: cell (0, 0) at its origin, at the board's scale on screen.
    const engine::Vector2 zero = origin->transform().TransformPoint({0, 0});
    root->transform().SetPosition({zero.x, zero.y, 0});
    const engine::Vector3 board = origin->transform().LossyScale();
    engine::Vector3 parent{1, 1, 1};
    if (const engine::Transform* above = root->transform().Parent()) parent = above->LossyScale();
    // The parent's scale is applied on top of the local one, so it is divided out: a board at 0.8
    // under a parent at 0.5 gives 1.6, and 1.6 times 0.5 is 0.8 again.
    root->transform().SetLocalScale({board.x / parent.x, board.y / parent.y, 1});

    if (cells == _marked && _markImages.size() >= cells.size()) return;
    _marked = cells;
    while (_markImages.size() < cells.size()) {
        engine::GameObject& cell = scene().CreateUIObject("MarkCell", root);
        cell.rectTransform()->SetSize({MarkSize, MarkSize});
        _markImages.emplace_back(&cell.AddComponentWith<engine::Image>([&](engine::Image& image) {
            image.sprite = "tutorial_target";
            image.color = _markColor;
            // The marks lie over the board and must not catch touches.
            image.raycastTarget = false;
        }));
    }
    // Runs over the whole pool, not just the cells: going from four cells to three, images 0 to 2
    // are placed and image 3 is switched off until it is needed again.
    for (size_t i = 0; i < _markImages.size(); ++i) {
        engine::Image* image = _markImages[i].Get();
        if (!image) continue;
        const bool used = i < cells.size();
        image->gameObject().SetActive(used);
        if (used) image->transform().SetLocalPosition(BoardGrid::CellLocalPosition(cells[i]));
    }
}

}  // namespace ornath::app
