// The drop and what follows it, in the order the game relies on: the piece settles onto its cells, magnets
// pull their lines, full lines clear into falling cubes, the endless score grows, the level's special blocks
// advance, a goal block may appear, the board is saved and the piece-placed event lets the tray refill.
// Also the board's side of the end of a level.
#include <algorithm>

#include "data/SaveManager.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/util/Log.h"
#include "foundation/AudioManager.h"
#include "gameplay/Block.h"
#include "gameplay/BoardLines.h"
#include "gameplay/ChessBoard.h"
#include "gameplay/GameEventRegistry.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameRandom.h"
#include "gameplay/GoalSystem.h"
#include "gameplay/InputManager.h"
#include "gameplay/Puzzle.h"
#include "gameplay/SpawnManager.h"
#include "gameplay/TutorialSystem.h"

namespace od = Ornath::Data;

bool ChessBoard::PlacePuzzleOnBoard(Puzzle& piece, engine::Vector2 point) {
    if (_settling) {
        engine::Log::Warning("Drop of {} refused: the previous placement is still settling",
                             piece.gameObject().Name());
        return false;
    }
    Vector2Int origin;
    if (!LocalToGridPosition(point, origin)) return false;
    // The caller has run the fit test; a drop that overlapped a block would lose it, so it is checked here
    // too.
    if (!_grid.FitsAt(piece.CurrentOffsets(), origin, &_dropIndexes)) return false;
    // A release without a move since the last placement ran no preview at this cell; without one the drop
    // would leave the lines it completes standing.
    if (!PreviewShownFor(_dropIndexes)) {
        HideReadyToCleanupEffect();
        CheckReadyToCleanup(_dropIndexes, piece.Blocks());
    }
    puzzleLocalCenterInGridPosition = origin;
    _settling = true;
    piece.PlayPlaceOnBoardAnimation();
    engine::TweenHandle move =
        engine::DOLocalMove(piece.transform(), BoardGrid::CellLocalPosition(origin), PlaceMoveSeconds);
    _settleRoutine = StartCoroutine(SettlePiece(engine::Handle<Puzzle>(&piece), move));
    return true;
}

engine::Routine ChessBoard::SettlePiece(engine::Handle<Puzzle> piece, engine::TweenHandle move) {
    // The move ends by completing, or by being killed with its piece (a tray refresh mid-move): either way
    // the placement goes on or ends here, never hangs. (The wait is a named local: g++ 12 destroys a
    // capturing lambda written inside a co_await expression twice when the routine is stopped.)
    engine::WaitWhile moving([move] { return move.IsActive(); });
    co_await std::move(moving);
    if (!piece) {
        HideReadyToCleanupEffect();
        EndPlacement();
        co_return;
    }
    co_await OnPuzzleSettled(piece);
}

engine::Routine ChessBoard::OnPuzzleSettled(engine::Handle<Puzzle> piece) {
    AudioManager::Instance().PlaySound(SoundId::PutDownPuzzle);
    engine::DOKill(piece->transform());
    const int pieceBlocks = static_cast<int>(piece->Blocks().size());
    MovePieceBlocksOntoBoard(*piece);

    co_await PullMagnetLines();

    cleanupIndexes.Clear();
    cleanupIndexes.AddAll(magnetCleanupIndexes);
    cleanupIndexes.AddAll(readyToCleanupIndexes);
    UpdateCombo();
    CleanupCells(cleanupIndexes);
    if (_gameMode == GameMode::Sudoku) SaveManager::Instance().GetScore(cleanupIndexes.Count() + pieceBlocks);
    HideReadyToCleanupEffect();
    magnetCleanupIndexes.Clear();
    cleanupIndexes.Clear();
    if (_gameMode == GameMode::Level) AdvanceSpecialBlocks();
    SaveManager::Instance().SaveChessBoard(Grids(), _gameMode);
    FinishPlacement(piece.Get());
}

void ChessBoard::MovePieceBlocksOntoBoard(Puzzle& piece) {
    magnetIndexesInGrid.clear();
    const Vector2Int origin = puzzleLocalCenterInGridPosition;
    GoalSystem& goals = GoalSystem::Instance();
    for (const engine::Handle<Block>& handle : piece.Blocks()) {
        Block* block = handle.Get();
        if (!block) continue;
        const Vector2Int cell = origin + block->Offset();
        if (!_grid.IsInside(cell)) continue;
        const int index = _grid.GridPositionToGridIndex(cell);
        if (!IsCellEmpty(index)) continue;  // the fit test rules this out
        if (block->BlockType() == od::BlockType::Magnet) magnetIndexesInGrid.push_back(index);
        engine::DOKill(block->transform());
        PutBlockOnCell(*block, index);
        block->transform().SetLocalScale(1.f);
        goals.AddChessBoardGoalType(block);
    }
}

engine::Routine ChessBoard::PullMagnetLines() {
    for (size_t k = 0; k < magnetIndexesInGrid.size(); ++k) {
        const int m = magnetIndexesInGrid[k];
        const BoardLines::MagnetPartners partners =
            BoardLines::FindMagnetLines(_grid, m, magnetCleanupIndexes);
        const engine::Handle<Block> magnet = Grids()[static_cast<size_t>(m)].Block;
        if (!magnet) continue;
        const engine::Handle<Block> rowPartner =
            partners.row >= 0 ? Grids()[static_cast<size_t>(partners.row)].Block : engine::Handle<Block>();
        const engine::Handle<Block> columnPartner = partners.column >= 0
                                                        ? Grids()[static_cast<size_t>(partners.column)].Block
                                                        : engine::Handle<Block>();
        if (rowPartner && columnPartner) {
            magnet->PlayMagnetLighteningEffect(*columnPartner, true);
            co_await WaitForLightning(magnet, rowPartner, false);
        } else if (columnPartner) {
            co_await WaitForLightning(magnet, columnPartner, true);
        } else if (rowPartner) {
            co_await WaitForLightning(magnet, rowPartner, false);
        }
    }
}

engine::Routine ChessBoard::WaitForLightning(engine::Handle<Block> magnet, engine::Handle<Block> target,
                                             bool isVertical) {
    HoldInput();
    auto done = std::make_shared<bool>(false);
    magnet->PlayMagnetLighteningEffect(*target, isVertical, [done] { *done = true; });
    // A magnet that goes away (or stops running) mid-lightning ends the wait rather than hanging it.
    engine::WaitUntil ended([done, magnet] { return *done || !magnet || !magnet->isActiveAndEnabled(); });
    co_await std::move(ended);
    ReleaseInput();
}

void ChessBoard::HoldInput() {
    if (_inputHeld) return;
    _inputHeld = true;
    InputManager::Instance().HoldGameplayInput();
}

void ChessBoard::ReleaseInput() {
    if (!_inputHeld) return;
    _inputHeld = false;
    if (InputManager* input = InputManager::Stored()) input->ReleaseGameplayInput();
}

void ChessBoard::UpdateCombo() {
    if (cleanupIndexes.Empty()) {
        comboCount = 0;
        return;
    }
    ++comboCount;
    if (comboCount % ComboForRandomReward == 0) _matchRandomReward = true;
}

void ChessBoard::CleanupCells(const CellIndexSet& indexes) {
    int left = 0;
    auto& grids = Grids();
    const int width = BoardWidth();
    for (const int index : indexes) {
        ChessBoardGrid& cell = grids[static_cast<size_t>(index)];
        Block* block = cell.Block.Get();
        if (!block || !block->TryCleanup()) continue;
        ++left;
        StartCoroutine(DropBlockRoutine(index, cell.Block, width));
        cell.Block = nullptr;
    }
    if (left == 0) return;
    if (GameRandom::Current().Value() < RandomRewardOnClearChance) _matchRandomReward = true;
    if (left >= 2 * width) _matchRandomReward = true;
    AudioManager::Instance().PlaySound(SoundId::BlockDrop);
}

void ChessBoard::AdvanceSpecialBlocks() {
    GoalSystem& goals = GoalSystem::Instance();
    for (ChessBoardGrid& cell : Grids()) {
        Block* block = cell.Block.Get();
        if (!block || block->CoverType() != od::CoverType::None) continue;
        if (block->BlockType() == od::BlockType::ColorChange) {
            block->SetRandomColor(goals.GetNextColor(block->BlockColor()));
        } else if (block->BlockType() == od::BlockType::TimerBomb) {
            block->PlusLife();
        }
    }
    TrySpawnRandomGoalBlock();
}

void ChessBoard::TrySpawnRandomGoalBlock() {
    engine::Random& random = GameRandom::Current();
    if (random.Value() < GoalBlockSkipChance) return;
    GoalSystem& goals = GoalSystem::Instance();
    od::GoalType goalType = od::GoalType::Null;
    if (!goals.TryGetRandomAppearInChessBoardGoalType(goalType)) return;
    std::vector<Block*> normals;
    for (const ChessBoardGrid& cell : Grids()) {
        Block* block = cell.Block.Get();
        if (block && block->BlockType() == od::BlockType::Normal) normals.push_back(block);
    }
    // A board without a plain block has nothing to turn; the placement simply goes on.
    if (normals.empty()) return;
    Block* chosen = normals[static_cast<size_t>(random.Range(0, static_cast<int>(normals.size())))];
    chosen->SetBlockType(GoalSystem::GoalTypeToBlockType(goalType));
    goals.AddChessBoardGoalType(chosen);
}

void ChessBoard::FinishPlacement(Puzzle* piece) {
    const GameMode mode = _gameMode;
    if (IsTutorialFinished()) {
        if (piece) OnPuzzlePlaced.Invoke(*piece);
    } else if (TutorialSystem* tutorial = Tutorial()) {
        tutorial->AdvanceStep(mode);
        tutorial->RaiseStepCompleted(mode);
        if (tutorial->IsComplete(mode)) {
            SaveManager::Instance().FinishTutorial(mode);
            SpawnManager::Instance().OnLevelStart(GameManager::SudokuLevelId, mode, true);
        } else {
            SpawnManager::Instance().SpawnNextTutorialStep(mode);
            tutorial->RaiseStepStarted(mode);
        }
    }
    if (GameManager::Instance().GameState() != GameState::GameOver && _matchRandomReward) {
        Tovric::GameEvent::GameEventRegistry::Trigger(RandomRewardEvent);
    }
    _matchRandomReward = false;
    EndPlacement();
}

void ChessBoard::EndPlacement() {
    ReleaseInput();
    magnetIndexesInGrid.clear();
    magnetCleanupIndexes.Clear();
    cleanupIndexes.Clear();
    _settling = false;
}

void ChessBoard::AbortPlacement() {
    if (!_settling) return;
    StopCoroutine(_settleRoutine);
    _settleRoutine = {};
    HideReadyToCleanupEffect();
    _matchRandomReward = false;
    EndPlacement();
}

engine::Routine ChessBoard::DropBlockRoutine(int index, engine::Handle<Block> block, int width) {
    co_await engine::WaitForSeconds(_effectRandom->Range(0.f, DropDelayMaxSeconds));
    Block* gone = block.Get();
    if (!gone) co_return;  // destroyed meanwhile (the level was left): nothing to swap
    scene().Destroy(&gone->gameObject());
    if (!_cubePool) co_return;
    WoodCube& cube = _cubePool->Get();
    engine::GameObject* parent = _cubePool->_parent.Get();
    if (parent && cube.gameObject().parent() != parent) cube.gameObject().SetParent(parent, false);
    cube.transform().SetLocalPosition(
        BoardGrid::CellLocalPosition(BoardGrid::GridIndexToGridPosition(index, width)));
    const engine::Handle<WoodCube> handle(&cube);
    cube.OnJumpOutEnd.Add(this, [this, handle] { ReturnCubeToPool(handle); });
    cube.SetRandom(_effectRandom);
    cube.JumpOut();
}

void ChessBoard::ReturnCubeToPool(engine::Handle<WoodCube> cube) {
    if (WoodCube* c = cube.Get(); c && _cubePool) _cubePool->Release(*c);
}

void ChessBoard::HandleLevelExit(bool isWin) {
    AbortPlacement();
    HideReadyToCleanupEffect();
    HideReadyToPlaceShadow();
    if (isWin) {
        int dropped = 0;
        const int width = BoardWidth();
        for (ChessBoardGrid& cell : Grids()) {
            if (!cell.Block) continue;
            StartCoroutine(DropBlockRoutine(cell.Index, cell.Block, width));
            cell.Block = nullptr;
            ++dropped;
        }
        if (dropped > 0) AudioManager::Instance().PlaySound(SoundId::BlockDrop);
    } else {
        DestroyAllBlocks();
    }
    // A bomb's warning (and its ticking) would otherwise outlive the level it belonged to, won or lost.
    DestroyEffects();
    if (TutorialSystem* tutorial = Tutorial()) tutorial->RaiseStepCompleted(_gameMode);
}

void ChessBoard::DestroyAllBlocks() {
    for (ChessBoardGrid& cell : Grids()) {
        if (Block* block = cell.Block.Get()) scene().Destroy(&block->gameObject());
        cell.Block = nullptr;
    }
}
