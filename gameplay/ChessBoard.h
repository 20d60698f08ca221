#pragma once
// The board: its cells, size and scale, the point-to-cell mapping and the fit tests. Placement, clearing and
// the drag preview build on these (they live beside it as the board grows).
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "foundation/Singleton.h"
#include "gameplay/BoardGrid.h"
#include "gameplay/ChessBoardGrid.h"
#include "gameplay/GameMode.h"
#include "gameplay/Vector2Int.h"

class Block;
class Puzzle;

class ChessBoard : public Singleton<ChessBoard> {
public:
    static constexpr int CellSize = BoardGrid::CellSize;
    static constexpr int MinBoardWidth = BoardGrid::MinBoardWidth;
    static constexpr int MaxBoardWidth = BoardGrid::MaxBoardWidth;
    static constexpr float MinBoardBackgroundSize = BoardGrid::MinBoardBackgroundSize;

    // Editor values. The roots share one origin and scale with the touch input's move root.
    struct Roots {
        engine::Handle<engine::GameObject> _chessBoardBgRect;
        engine::Handle<engine::GameObject> _sudokuBg;
        engine::Handle<engine::GameObject> _puzzleRoot;
        engine::Handle<engine::GameObject> _shadowRoot, _scaleRoot, _effectRoot;
    };
    void SetRoots(const Roots& roots) { _roots = roots; }
    const Roots& GetRoots() const { return _roots; }

    // Stands in for the tutorial asset until it lands: the cell that the current step of a mode's tutorial
    // names, or none when there is no step.
    using TutorialPutDownCell = std::function<std::optional<Vector2Int>(GameMode)>;
    void SetTutorialPutDownCell(TutorialPutDownCell source) { _tutorialPutDownCell = std::move(source); }

    int BoardWidth() const { return _grid.Width(); }
    std::vector<ChessBoardGrid>& Grids() { return _grid.Grids(); }
    const std::vector<ChessBoardGrid>& Grids() const { return _grid.Grids(); }
    const BoardGrid& Grid() const { return _grid; }
    // The mode of the game being played, taken from each level start.
    GameMode CurrentGameMode() const { return _gameMode; }

    int GridPositionToGridIndex(Vector2Int cell) const { return _grid.GridPositionToGridIndex(cell); }
    static int GridPositionToGridIndex(Vector2Int cell, int width) {
        return BoardGrid::GridPositionToGridIndex(cell, width);
    }
    bool LocalToGridPosition(engine::Vector2 point, Vector2Int& cell) const {
        return BoardGrid::LocalToGridPosition(point, _grid.Width(), cell);
    }

    bool CheckPuzzleCanPlaceOnBoard(const Puzzle& piece, engine::Vector2 point) const;
    // `indexes` receives the covered cells in block order; on false it is not to be used.
    bool CheckPuzzleCanPlaceOnBoard(const Puzzle& piece, engine::Vector2 point,
                                    std::vector<int>& indexes) const;
    bool CheckAnyValidGridToPlace(const Puzzle& piece) const;
    // The indexes of the forms that fit somewhere; none (and false) when no form fits.
    bool CheckAnyValidGridToPlaceWithForm(const Puzzle& piece, std::optional<std::vector<int>>& forms) const;
    // For a piece with two forms or more: the fitting forms, true even when the list is empty. A one-form
    // piece gives none and false.
    bool CheckCanPlaceAndRotatable(const Puzzle& piece, std::optional<std::vector<int>>& forms) const;

    // Handler of the spawner's blocks-loaded event: `blocks` holds width x width entries in index order,
    // none for an empty cell.
    void LoadBlocks(const std::vector<engine::Handle<Block>>& blocks, int width);
    // Handler of the level-start event.
    void HandleLevelStart(int levelId, GameMode mode, bool isNew);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsCellEmpty(int index) const { return _grid.IsCellEmpty(index); }
    void SetBoardWidth(int width);
    void BuildGrids(int width) { _grid.Build(width); }
    bool TutorialAllows(Vector2Int cell) const;

    BoardGrid _grid;  // 9 wide, empty, until the first load
    Roots _roots;
    GameMode _gameMode = GameMode::Sudoku;
    TutorialPutDownCell _tutorialPutDownCell;
};
