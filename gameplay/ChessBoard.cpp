/*
 * Ties the cell grid to the running game. While enabled it listens to the spawner, whose loaded
 * blocks LoadBlocks puts on the cells, and to the game manager, whose level start sets the mode.
 * The placement checks leave the geometry to BoardGrid and add the tutorial's restriction for a
 * drop at a given point. A change of width goes through BuildGrids, so that the cells and the
 * index buffers are sized together.
 */
#include "gameplay/ChessBoard.h"

#include <algorithm>

#include "data/SaveManager.h"
#include "engine/core/Scene.h"
#include "engine/util/Log.h"
#include "gameplay/Block.h"
#include "gameplay/BoardPrefabs.h"
#include "gameplay/GameManager.h"
#include "gameplay/Puzzle.h"
#include "gameplay/SpawnManager.h"
#include "gameplay/TutorialSystem.h"

bool ChessBoard::CheckPuzzleCanPlaceOnBoard(const Puzzle& piece, engine::Vector2 point) const {
    std::vector<int> indexes;
    return CheckPuzzleCanPlaceOnBoard(piece, point, indexes);
}

bool ChessBoard::CheckPuzzleCanPlaceOnBoard(const Puzzle& piece, engine::Vector2 point,
                                            std::vector<int>& indexes) const {
    // A refusal by the tutorial leaves the list empty, while a refusal by FitsAt may leave it
    // partly filled, so the indexes mean something only when the answer is true.
    indexes.clear();
    Vector2Int cell;
    LocalToGridPosition(point, cell);  // the bounds are tested per block below
    // The tutorial judges only the cell under the piece's origin; whether the rest of the shape
    // fits is still tested afterwards.
    if (!IsTutorialFinished() && !TutorialAllows(cell)) return false;
    return _grid.FitsAt(piece.CurrentOffsets(), cell, &indexes);
}

bool ChessBoard::IsTutorialFinished() const {
    return SaveManager::Instance().IsTutorialFinished(_gameMode);
}

// The board's own tutorial system takes precedence over the spawner's. The pointer is borrowed and
// may be null, so callers test it and do not keep it.
TutorialSystem* ChessBoard::Tutorial() const {
    if (_tutorialSystem) return _tutorialSystem.get();
    return SpawnManager::Instance().GetTutorialSystem().get();
}

bool ChessBoard::TutorialAllows(Vector2Int cell) const {
    TutorialSystem* tutorial = Tutorial();
    // With the tutorial unfinished, having no system or no current step refuses each cell rather
    // than opening the board.
    if (!tutorial) return false;
    const StepSO* step = nullptr;
    if (!tutorial->TryGetCurrentStep(_gameMode, step) || !step) return false;
    return step->SpecificPutDownPosition == cell;
}

// Tests only the piece's current form, and does not apply the tutorial's restriction.
bool ChessBoard::CheckAnyValidGridToPlace(const Puzzle& piece) const {
    return _grid.FitsAnywhere(piece.CurrentOffsets());
}

// Collects the indexes of the forms that fit somewhere, in ascending order: if forms 1 and 3 of
// four fit, `forms` becomes {1, 3}. When none fits it is left without a value.
bool ChessBoard::CheckAnyValidGridToPlaceWithForm(const Puzzle& piece,
                                                  std::optional<std::vector<int>>& forms) const {
    std::vector<int> fitting;
    const auto& all = piece.PuzzleForms();
    for (size_t i = 0; i < all.size(); ++i) {
        if (_grid.FitsAnywhere(all[i].BlocksOffset())) fitting.push_back(static_cast<int>(i));
    }
    if (fitting.empty()) {
        forms.reset();
        return false;
    }
    forms = std::move(fitting);
    return true;
}

bool ChessBoard::CheckCanPlaceAndRotatable(const Puzzle& piece,
                                           std::optional<std::vector<int>>& forms) const {
    if (piece.PuzzleForms().size() < 2) {
        forms.reset();
        return false;
    }
    // True here means the piece has forms to rotate through, not that one of them fits. The empty
    // list made by emplace marks a rotatable piece with no place, which differs from the missing
    // value given to a piece with a single form.
    if (!CheckAnyValidGridToPlaceWithForm(piece, forms)) forms.emplace();
    return true;
}

void ChessBoard::BuildGrids(int width) {
    // Build replaces the cells and so drops their block handles, but it does not destroy the block
    // objects; LoadBlocks deals with those beforehand.
    _grid.Build(width);
    const int cells = width * width;
    // The index sets refuse indexes beyond their reserved room, so without this the cells of a
    // larger board could not be marked. Their room never shrinks.
    readyToCleanupIndexes.Reserve(cells);
    magnetCleanupIndexes.Reserve(cells);
    cleanupIndexes.Reserve(cells);
    previewPlacedIndexes.reserve(static_cast<size_t>(cells));
    _previewIndexes.reserve(static_cast<size_t>(cells));
    _dropIndexes.reserve(static_cast<size_t>(cells));
    magnetIndexesInGrid.reserve(static_cast<size_t>(cells));
    shadowImages.reserve(static_cast<size_t>(cells));
    cleanupHighlights.reserve(static_cast<size_t>(cells));
}

void ChessBoard::SetBoardWidth(int width) {
    if (BoardGrid::IsSupportedWidth(width)) {
        if (engine::GameObject* bg = _roots._chessBoardBgRect.Get(); bg && bg->rectTransform()) {
            // For width 9 the side is 94 * 9 - 94 * 4 + 440 = 910.
            const float side = BoardGrid::BackgroundSize(width);
            bg->rectTransform()->SetSize({side, side});
        }
        BuildGrids(width);
    } else {
        engine::Log::Warning("Board width {} is outside {}..{}; the board keeps width {}", width,
                             MinBoardWidth, MaxBoardWidth, _grid.Width());
    }
    // Only widths 8 to 10 have a scale, and all of them are supported, so a refused width leaves
    // the scale alone as well.
    if (const std::optional<float> scale = BoardGrid::BoardScale(width)) transform().SetLocalScale(*scale);
}

void ChessBoard::LoadBlocks(const std::vector<engine::Handle<Block>>& blocks, int width) {
    // Stored indexes belong to the old board; at another width the same number would name a
    // different cell.
    readyToCleanupIndexes.Clear();
    magnetCleanupIndexes.Clear();
    cleanupIndexes.Clear();
    _previewShown = false;
    _previewIndexes.clear();

    // A board loaded over another (the next tutorial step) would otherwise leave the old blocks on screen
    // with no cell to clear them from.
    for (ChessBoardGrid& cell : _grid.Grids()) {
        Block* old = cell.Block.Get();
        if (!old) continue;
        // A block that is also in the new list must survive, since it is placed again below.
        const bool kept = std::any_of(blocks.begin(), blocks.end(),
                                      [old](const engine::Handle<Block>& b) { return b.Get() == old; });
        if (!kept) scene().Destroy(&old->gameObject());
        // An unsupported width skips the rebuild in SetBoardWidth, so the cell has to be emptied
        // here or it would keep its old block.
        cell.Block = nullptr;
    }

    SetBoardWidth(width);
    // Read after SetBoardWidth, because the grid may have kept its former width and the loop below
    // must stay within the real cells.
    const size_t cells = static_cast<size_t>(_grid.CellCount());
    if (blocks.size() != cells) {
        engine::Log::Warning("Board load of {} entries for {} cells; extra entries are left off",
                             blocks.size(), cells);
    }
    // The position in the list is the cell index. A null entry leaves its cell empty, as does a
    // list that ends early.
    for (size_t i = 0; i < blocks.size() && i < cells; ++i) {
        Block* block = blocks[i].Get();
        if (!block) continue;
        PutBlockOnCell(*block, static_cast<int>(i));
        block->transform().SetLocalScale(1.f);
    }
}

// The index is not checked, so the caller must keep it within the grid, as the loop in LoadBlocks
// does.
void ChessBoard::PutBlockOnCell(Block& block, int index) {
    ChessBoardGrid& cell = _grid.Grids()[static_cast<size_t>(index)];
    cell.Block = &block;
    if (engine::GameObject* root = _roots._puzzleRoot.Get()) block.gameObject().SetParent(root, false);
    // Set after the parenting because the position is relative to the parent. On a 9-wide board
    // index 20 is cell (2, 2), placed at (188, 188).
    block.transform().SetLocalPosition(BoardGrid::CellLocalPosition(cell.Position));
}

void ChessBoard::HandleLevelStart(int /*levelId*/, GameMode mode, bool /*isNew*/) {
    _gameMode = mode;
    if (engine::GameObject* bg = _roots._sudokuBg.Get()) bg->SetActive(mode == GameMode::Sudoku);
    // A new endless game loads no board, so after a level of another width the board would keep that width
    // and its boxes would not line up. An empty board is set back to the endless width here; a board the
    // spawner has already loaded is left alone.
    if (mode == GameMode::Sudoku && _grid.Width() != SudokuBoardWidth) {
        const bool empty = std::none_of(_grid.Grids().begin(), _grid.Grids().end(),
                                        [](const ChessBoardGrid& c) { return static_cast<bool>(c.Block); });
        // Changing the width discards the cells, which loses nothing as none of them holds a
        // block.
        if (empty) SetBoardWidth(SudokuBoardWidth);
    }
}

ChessBoard::ChessBoard() {
    // The grid has already built its own cells by now; going through BuildGrids also gives the
    // index sets and lists their room before any level is loaded.
    BuildGrids(_grid.Width());
}

void ChessBoard::OnEnable() {
    SpawnManager::Instance().OnBlocksLoaded.Add(this, &ChessBoard::LoadBlocks);
    GameManager& game = GameManager::Instance();
    game.OnLevelExit.Add(this, &ChessBoard::HandleLevelExit);
    game.OnLevelStart.Add(this, &ChessBoard::HandleLevelStart);
}

void ChessBoard::Start() {
    EnsureCubePool();
}

void ChessBoard::OnDisable() {
    AbortPlacement();
    // Stored may return null, so each manager is tested and one that is gone is passed over. The
    // removals mirror the additions in OnEnable.
    if (SpawnManager* spawner = SpawnManager::Stored())
        spawner->OnBlocksLoaded.Remove(this, &ChessBoard::LoadBlocks);
    if (GameManager* game = GameManager::Stored()) {
        game->OnLevelExit.Remove(this, &ChessBoard::HandleLevelExit);
        game->OnLevelStart.Remove(this, &ChessBoard::HandleLevelStart);
    }
}

void ChessBoard::EnsureCubePool() {
    // The pool is made once, so calling this again only renews the parent and repeats the prewarm.
    if (!_cubePool)
        _cubePool = std::make_shared<CubePool>(std::make_shared<CubeFactory>(&BoardPrefabs::WoodCube));
    if (engine::GameObject* root = _roots._effectRoot.Get())
        _cubePool->_parent = root;
    else
        _cubePool->_parent = &gameObject();
    // Runs after the parent is chosen: the effect root when there is one, otherwise the board
    // itself.
    _cubePool->Prewarm(CubePool::PrewarmCount);
}
