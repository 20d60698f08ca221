#pragma once
// Keeps the board's pictures and frames in step with its width, as a layout component would in an editor:
// - the block, shadow and effect roots (and the endless mode's box shading) share one origin, cell (0, 0),
//   placed so that the grid's centre sits on the board's own centre whatever the width;
// - one cell picture per cell, rebuilt when the width changes;
// - the touch input's move root, which lives on a drag layer drawn above the tray, gets the same origin and
//   scale on screen as the block root (the board scales itself by width), so a lifted piece is drawn over
//   everything while the input still converts points in board units.
// It runs before the first frame and after every frame's updates, so the input of the next frame always
// sees the frame of the board as it is drawn.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class ChessBoard;

namespace ornath::app {

class BoardFrame : public engine::Behaviour {
public:
    // Editor values.
    engine::Handle<ChessBoard> _board;
    // Objects whose origin is cell (0, 0), children of the board.
    std::vector<engine::Handle<engine::GameObject>> _originRoots;
    // The parent of the cell pictures, a child of the board centred on it.
    engine::Handle<engine::GameObject> _cellsRoot;
    // The touch input's move root, outside the board.
    engine::Handle<engine::GameObject> _moveRoot;
    float _cellPicture = 88;
    engine::Color _cellColor;
    std::string _cellSprite = "rounded_square";

    // The width the pictures show now (0 before the first layout).
    int ShownWidth() const { return _shownWidth; }
    // Where cell (0, 0) lies in the board's own units, for a width.
    static engine::Vector2 OriginFor(int width);

    void Awake() override;
    void LateUpdate() override;

    // Lays everything out for the board's current width now (also done by itself each frame).
    void Apply();

private:
    void RebuildCells(int width);
    void FollowBoard();

    int _shownWidth = 0;
};

}  // namespace ornath::app
