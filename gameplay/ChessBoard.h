#pragma once
// The board: its cells, size and scale, the point-to-cell mapping and the fit tests (ChessBoard.cpp); the
// drag preview, drop shadows and block effects (ChessBoardPreview.cpp); and the drop with everything that
// follows it: settling, magnets, clearing, scoring, special blocks, the save and the piece-placed event,
// plus the board's part in the end of a level (ChessBoardPlacement.cpp).
//
// One placement at a time. A drop starts a placement that runs over frames (the piece's 0.1 s move onto its
// cell, then 0.5 s per magnet lightning); IsSettling() is true until its last step, the touch input lifts no
// piece meanwhile and a second drop is refused, so two placements never share one preview set.
//
// The drop clears what the drag preview found for the drop cell. When no preview ran for that cell (a
// release without a move since the previous placement), the drop computes it first, so a completed line is
// never left standing.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "engine/time/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "engine/util/Random.h"
#include "foundation/Singleton.h"
#include "gameplay/BoardGrid.h"
#include "gameplay/CellIndexSet.h"
#include "gameplay/ChessBoardGrid.h"
#include "gameplay/CubePool.h"
#include "gameplay/GameMode.h"
#include "gameplay/Vector2Int.h"

namespace engine {
class Image;
}
class Block;
class Puzzle;
class TutorialSystem;

class ChessBoard : public Singleton<ChessBoard> {
public:
    static constexpr int CellSize = BoardGrid::CellSize;
    static constexpr int MinBoardWidth = BoardGrid::MinBoardWidth;
    static constexpr int MaxBoardWidth = BoardGrid::MaxBoardWidth;
    static constexpr float MinBoardBackgroundSize = BoardGrid::MinBoardBackgroundSize;
    static constexpr int SudokuBoardWidth = 9;
    static constexpr float ReadyToCleanupScale = 1.02f;
    static constexpr float CleanupHighlightSize = 94.f;
    static constexpr float PlaceMoveSeconds = 0.1f;
    static constexpr float DropDelayMaxSeconds = 0.1f;
    static constexpr float RandomRewardOnClearChance = 0.2f;
    static constexpr float GoalBlockSkipChance = 0.83f;
    static constexpr int ComboForRandomReward = 3;
    static constexpr const char* RandomRewardEvent = "RandomRewardEvent";

    ChessBoard();

    // Editor values. The puzzle, shadow and effect roots share one origin and scale with the touch input's
    // move root (cell (0, 0) at their origin). The scale root should sit at the board's centre, so that the
    // about-to-clear highlight grows around it.
    struct Roots {
        engine::Handle<engine::GameObject> _chessBoardBgRect;
        engine::Handle<engine::GameObject> _sudokuBg;
        engine::Handle<engine::GameObject> _puzzleRoot;
        engine::Handle<engine::GameObject> _shadowRoot, _scaleRoot, _effectRoot;
    };
    void SetRoots(const Roots& roots) { _roots = roots; }
    const Roots& GetRoots() const { return _roots; }
    // Without one the board uses the tutorial the spawner shares.
    void SetTutorialSystem(std::shared_ptr<TutorialSystem> tutorial) {
        _tutorialSystem = std::move(tutorial);
    }
    // The falling cubes; without one the board makes a pool of its own default cubes at its first frame.
    void SetCubePool(std::shared_ptr<CubePool> pool) { _cubePool = std::move(pool); }
    CubePool* GetCubePool() const { return _cubePool.get(); }
    void SetShadowSprite(std::string sprite, engine::Color tint) {
        _shadowSprite = std::move(sprite);
        _shadowColor = tint;
    }
    // The light laid over each lifted block of the clear preview.
    void SetCleanupHighlight(std::string sprite, engine::Color tint) {
        _cleanupSprite = std::move(sprite);
        _cleanupColor = tint;
    }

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

    // ---- Drag preview --------------------------------------------------------------------------------
    // Shadows on the given cells (pooled images under the shadow root).
    void ShowReadyToPlaceShadow(const std::vector<int>& indexes);
    void HideReadyToPlaceShadow();
    // The clear preview for the dragged piece's blocks at the given cells (index i belongs to block i): the
    // blocks of every line (and, in the endless mode, box) the drop would complete are lifted and lit (a
    // pooled light over each, under the scale root).
    void CheckReadyToCleanup(const std::vector<int>& indexes,
                             const std::vector<engine::Handle<Block>>& blocks);
    void HideReadyToCleanupEffect();

    // ---- The drop ------------------------------------------------------------------------------------
    // Drops the piece with its origin block at the cell under `point` (board units). True when the
    // placement started; false, with nothing changed, when the cell lies off the board, the piece does not
    // fit there, or the previous placement is still settling. The caller sends a refused piece back.
    bool PlacePuzzleOnBoard(Puzzle& piece, engine::Vector2 point);
    bool IsSettling() const { return _settling; }
    // Moves a block's effect object under the effect root; it is destroyed when the block clears.
    void PlaceOnEffectRoot(Block& block, engine::GameObject& effect);

    bool MatchRandomReward() const { return _matchRandomReward; }
    void MatchRandomReward(bool armed) { _matchRandomReward = armed; }
    int ComboCount() const { return comboCount; }
    // Raised when a placement is complete (outside the tutorial).
    engine::Event<Puzzle&> OnPuzzlePlaced;

    // Read-only views for tests and diagnostics.
    const CellIndexSet& ReadyToCleanupIndexes() const { return readyToCleanupIndexes; }
    const std::vector<int>& PreviewPlacedIndexes() const { return previewPlacedIndexes; }
    int ShadowCount() const { return static_cast<int>(shadowImages.size()); }
    int CleanupHighlightCount() const { return static_cast<int>(cleanupHighlights.size()); }
    int AttachedEffectCount() const;

    // ---- Handlers ------------------------------------------------------------------------------------
    // Of the spawner's blocks-loaded event: `blocks` holds width x width entries in index order, none for an
    // empty cell. Blocks of the previous board that the new one does not hold are destroyed.
    void LoadBlocks(const std::vector<engine::Handle<Block>>& blocks, int width);
    // Of the level-start event.
    void HandleLevelStart(int levelId, GameMode mode, bool isNew);
    // Of the level-exit event.
    void HandleLevelExit(bool isWin);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    // Grid.
    bool IsCellEmpty(int index) const { return _grid.IsCellEmpty(index); }
    void SetBoardWidth(int width);
    void BuildGrids(int width);
    bool TutorialAllows(Vector2Int cell) const;
    bool IsTutorialFinished() const;
    // The tutorial set on the board, else the one the spawner shares.
    TutorialSystem* Tutorial() const;

    // Preview.
    void ApplyPreviewPlacement(const std::vector<int>& indexes,
                               const std::vector<engine::Handle<Block>>& blocks);
    void RevertPreviewPlacement();
    void FindFullLines();
    void AddFullBoxes();
    void ShowReadyToCleanupEffect();
    // Whether the preview now shown was made for exactly these cells.
    bool PreviewShownFor(const std::vector<int>& indexes) const;
    void PutBlockOnCell(Block& block, int index);

    // Placement.
    engine::Routine SettlePiece(engine::Handle<Puzzle> piece, engine::TweenHandle move);
    engine::Routine OnPuzzleSettled(engine::Handle<Puzzle> piece);
    void MovePieceBlocksOntoBoard(Puzzle& piece);
    engine::Routine PullMagnetLines();
    engine::Routine WaitForLightning(engine::Handle<Block> magnet, engine::Handle<Block> target,
                                     bool isVertical);
    void HoldInput();
    void ReleaseInput();
    void UpdateCombo();
    void CleanupCells(const CellIndexSet& indexes);
    void AdvanceSpecialBlocks();
    void TrySpawnRandomGoalBlock();
    void FinishPlacement(Puzzle* piece);
    void EndPlacement();
    // Stops a placement still running (the level is left, the board goes away) without saving half of it.
    void AbortPlacement();
    engine::Routine DropBlockRoutine(int index, engine::Handle<Block> block, int width);
    void ReturnCubeToPool(engine::Handle<WoodCube> cube);
    void DestroyAllBlocks();
    void DestroyEffects();
    void DestroyAttachedEffect(const engine::Handle<engine::GameObject>& effect);
    void EnsureCubePool();

    BoardGrid _grid;  // 9 wide, empty, until the first load
    Roots _roots;
    GameMode _gameMode = GameMode::Sudoku;
    std::shared_ptr<TutorialSystem> _tutorialSystem;
    std::shared_ptr<CubePool> _cubePool;
    std::string _shadowSprite = "rounded_square";
    engine::Color _shadowColor{0.1f, 0.1f, 0.15f, 0.35f};
    std::string _cleanupSprite = "rounded_square";
    engine::Color _cleanupColor{1, 1, 0.85f, 0.45f};

    // Made once with the board and emptied for reuse, so a drag step allocates nothing.
    std::vector<engine::Handle<engine::Image>> shadowImages;
    std::vector<engine::Handle<engine::Image>> cleanupHighlights;
    std::vector<int> previewPlacedIndexes;
    CellIndexSet readyToCleanupIndexes;
    CellIndexSet magnetCleanupIndexes;
    CellIndexSet cleanupIndexes;
    std::vector<engine::Handle<engine::GameObject>> attachedEffects;
    int comboCount = 0;
    bool _matchRandomReward = false;
    // The cells of the preview now shown; `_previewShown` is false once it has been hidden.
    std::vector<int> _previewIndexes;
    bool _previewShown = false;

    // One placement.
    bool _settling = false;
    engine::RoutineHandle _settleRoutine;
    Vector2Int puzzleLocalCenterInGridPosition;
    std::vector<int> magnetIndexesInGrid;
    std::vector<int> _dropIndexes;
    bool _inputHeld = false;

    // Decoration only (the cubes' stagger and kicks), apart from the game's own draws.
    std::shared_ptr<engine::Random> _effectRandom = std::make_shared<engine::Random>(0x5EEDC0BEu);
};
