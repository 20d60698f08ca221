/*
 * Lays out the cell pictures and the shared origins when the board's width changes, and ties the
 * touch input's move root to the board on each pass. Awake and LateUpdate both go through Apply,
 * which compares the board's width with the one last shown before it rebuilds anything. Objects
 * are reached through handles that are tested before use, so a missing one only skips its own
 * part.
 */
#include "app/scene/BoardFrame.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "gameplay/BoardGrid.h"
#include "gameplay/ChessBoard.h"

namespace ornath::app {

namespace {
constexpr float kCell = static_cast<float>(BoardGrid::CellSize);
}

// Cell centres lie evenly around the board's centre: width 9 puts cell (0, 0) at minus 4 cells on
// both axes, width 8 at minus 3.5.
engine::Vector2 BoardFrame::OriginFor(int width) {
    const float half = -0.5f * kCell * static_cast<float>(width - 1);
    return {half, half};
}

void BoardFrame::Awake() {
    Apply();
}

void BoardFrame::LateUpdate() {
    Apply();
}

void BoardFrame::Apply() {
    const ChessBoard* board = _board.Get();
    if (!board) return;
    const int width = board->BoardWidth();
    if (width != _shownWidth) {
        const engine::Vector2 origin = OriginFor(width);
        for (const auto& root : _originRoots) {
            if (engine::GameObject* go = root.Get())
                go->transform().SetLocalPosition({origin.x, origin.y, 0});
        }
        RebuildCells(width);
        _shownWidth = width;
    }
    FollowBoard();
}

void BoardFrame::RebuildCells(int width) {
    engine::GameObject* cells = _cellsRoot.Get();
    if (!cells) return;
    // Runs from the last child down, so the indices still to come stay right even if a destroyed
    // child leaves the list at once.
    for (int i = cells->ChildCount() - 1; i >= 0; --i) scene().Destroy(cells->GetChild(i));
    const engine::Vector2 origin = OriginFor(width);
    for (int index = 0; index < width * width; ++index) {
        const Vector2Int at = BoardGrid::GridIndexToGridPosition(index, width);
        engine::GameObject& cell = scene().CreateUIObject("Cell_" + std::to_string(index), cells);
        cell.rectTransform()->SetSizeDelta({_cellPicture, _cellPicture});
        cell.transform().SetLocalPosition(
            {origin.x + kCell * static_cast<float>(at.x), origin.y + kCell * static_cast<float>(at.y), 0});
        cell.AddComponentWith<engine::Image>([&](engine::Image& image) {
            image.sprite = _cellSprite;
            image.color = _cellColor;
            image.raycastTarget = false;
        });
    }
}

void BoardFrame::FollowBoard() {
    const ChessBoard* board = _board.Get();
    engine::GameObject* moveRoot = _moveRoot.Get();
    if (!board || !moveRoot) return;
    const engine::Transform& frame = board->transform();
    const engine::Vector2 origin = frame.TransformPoint(OriginFor(board->BoardWidth()));
    moveRoot->transform().SetPosition({origin.x, origin.y, 0});
    const engine::Vector3 boardScale = frame.LossyScale();
    engine::Vector3 parentScale{1, 1, 1};
    if (const engine::Transform* parent = moveRoot->transform().Parent()) parentScale = parent->LossyScale();
    // The move root has its own parent, whose scale must be divided out: a board scale of 0.8
    // under a parent scale of 2 gives a local 0.4.
    moveRoot->transform().SetLocalScale(
        {boardScale.x / parentScale.x, boardScale.y / parentScale.y, boardScale.z / parentScale.z});
}

}  // namespace ornath::app
