#include "gameplay/ChessBoard.h"

#include "data/SaveManager.h"
#include "engine/util/Log.h"
#include "gameplay/Block.h"
#include "gameplay/Puzzle.h"

bool ChessBoard::CheckPuzzleCanPlaceOnBoard(const Puzzle& piece, engine::Vector2 point) const {
    std::vector<int> indexes;
    return CheckPuzzleCanPlaceOnBoard(piece, point, indexes);
}

bool ChessBoard::CheckPuzzleCanPlaceOnBoard(const Puzzle& piece, engine::Vector2 point,
                                            std::vector<int>& indexes) const {
    indexes.clear();
    Vector2Int cell;
    LocalToGridPosition(point, cell);  // the bounds are tested per block below
    if (!SaveManager::Instance().IsTutorialFinished(_gameMode) && !TutorialAllows(cell)) return false;
    return _grid.FitsAt(piece.CurrentOffsets(), cell, &indexes);
}

bool ChessBoard::TutorialAllows(Vector2Int cell) const {
    if (!_tutorialPutDownCell) return false;
    const std::optional<Vector2Int> only = _tutorialPutDownCell(_gameMode);
    return only && *only == cell;
}

bool ChessBoard::CheckAnyValidGridToPlace(const Puzzle& piece) const {
    return _grid.FitsAnywhere(piece.CurrentOffsets());
}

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
    if (!CheckAnyValidGridToPlaceWithForm(piece, forms)) forms.emplace();
    return true;
}

void ChessBoard::SetBoardWidth(int width) {
    if (BoardGrid::IsSupportedWidth(width)) {
        if (engine::GameObject* bg = _roots._chessBoardBgRect.Get(); bg && bg->rectTransform()) {
            const float side = BoardGrid::BackgroundSize(width);
            bg->rectTransform()->SetSize({side, side});
        }
        BuildGrids(width);
    } else {
        engine::Log::Warning("Board width {} is outside {}..{}; the board keeps width {}", width,
                             MinBoardWidth, MaxBoardWidth, _grid.Width());
    }
    if (const std::optional<float> scale = BoardGrid::BoardScale(width)) transform().SetLocalScale(*scale);
}

void ChessBoard::LoadBlocks(const std::vector<engine::Handle<Block>>& blocks, int width) {
    // The placement's cell sets (magnet, about-to-clear, to-clear) are emptied here too once they exist.
    SetBoardWidth(width);
    const size_t cells = static_cast<size_t>(_grid.CellCount());
    if (blocks.size() != cells) {
        engine::Log::Warning("Board load of {} entries for {} cells; extra entries are left off",
                             blocks.size(), cells);
    }
    engine::GameObject* root = _roots._puzzleRoot.Get();
    auto& grids = _grid.Grids();
    for (size_t i = 0; i < blocks.size() && i < cells; ++i) {
        Block* block = blocks[i].Get();
        if (!block) continue;
        grids[i].Block = block;
        if (root) block->gameObject().SetParent(root, false);
        block->transform().SetLocalPosition(BoardGrid::CellLocalPosition(grids[i].Position));
        block->transform().SetLocalScale(1.f);
    }
}

void ChessBoard::HandleLevelStart(int /*levelId*/, GameMode mode, bool /*isNew*/) {
    _gameMode = mode;
    if (engine::GameObject* bg = _roots._sudokuBg.Get()) bg->SetActive(mode == GameMode::Sudoku);
}

// Subscriptions, in this order, once their owners land: SpawnManager::OnBlocksLoaded -> LoadBlocks,
// GameManager::OnLevelExit -> HandleLevelExit, GameManager::OnLevelStart -> HandleLevelStart.
void ChessBoard::OnEnable() {}
void ChessBoard::OnDisable() {}
