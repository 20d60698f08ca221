// The two hot paths of a move. A drag step is what the touch input does whenever the piece enters a new
// cell: the point becomes a cell, the fit test gives the covered cells, the clear preview lifts the blocks of
// the lines (and boxes) the drop would complete, and the drop shadows move. A placement is a drop through to
// the end of its settling: the blocks land, full lines clear into falling cubes, the endless score grows
// and both save writes (score and board) reach the disk.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "data/SaveManager.h"
#include "engine/core/Engine.h"
#include "engine/storage/Application.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "gameplay/BoardPrefabs.h"
#include "gameplay/ChessBoard.h"
#include "gameplay/Puzzle.h"
#include "gameplay/PuzzleBuilder.h"
#include "gameplay/PuzzleLibrary.h"

#include "bench/BenchScratchDir.h"

namespace {

// The board as the game builds it: its roots, blocks with all their pictures, an endless game under way.
struct BoardScene {
    BoardScene() {
        engine::Log::SetLevel(engine::LogLevel::Error);
        engine::Application::SetDataPath(dir.path);
        library = PuzzleLibrary::Load(GameMode::Sudoku).value();
        engine::Scene& s = engine.scene();
        engine::GameObject& root = s.CreateUIObject("Board");
        roots._puzzleRoot = &s.CreateUIObject("PuzzleRoot", &root);
        roots._shadowRoot = &s.CreateUIObject("ShadowRoot", &root);
        roots._scaleRoot = &s.CreateUIObject("ScaleRoot", &root);
        roots._effectRoot = &s.CreateUIObject("EffectRoot", &root);
        moveRoot = &s.CreateUIObject("MoveRoot", &root);
        board = &root.AddComponentWith<ChessBoard>([&](ChessBoard& b) { b.SetRoots(roots); });
        SaveManager::Instance().FinishTutorial(GameMode::Sudoku);
        board->HandleLevelStart(-1, GameMode::Sudoku, true);
        engine.Step(1.0 / 60);  // the board's first frame: the cube pool warms up
    }
    Block& NewBlock() { return BoardPrefabs::MakeBlock(engine.scene(), *roots._puzzleRoot); }
    Puzzle& NewPiece(const char* name) {
        for (int i = 0; i < library.Size(); ++i) {
            if (library.Shapes()[static_cast<size_t>(i)].Name == name) {
                return PuzzleBuilder::Build(engine.scene(), moveRoot,
                                            library.Shapes()[static_cast<size_t>(i)], i,
                                            &BoardPrefabs::MakeBlock);
            }
        }
        return PuzzleBuilder::Build(engine.scene(), moveRoot, library.Shapes().front(), 0,
                                    &BoardPrefabs::MakeBlock);
    }
    void Load(const std::vector<bool>& filled) {
        std::vector<engine::Handle<Block>> cells(81);
        for (size_t i = 0; i < cells.size(); ++i) {
            if (filled[i]) cells[i] = &NewBlock();
        }
        board->LoadBlocks(cells, 9);
    }

    BenchScratchDir dir{"ornath-drag-bench"};
    engine::Engine engine;
    PuzzleLibrary library;
    ChessBoard::Roots roots;
    engine::GameObject* moveRoot = nullptr;
    ChessBoard* board = nullptr;
};

engine::Vector2 PointOf(Vector2Int cell) {
    return {static_cast<float>(94 * cell.x), static_cast<float>(94 * cell.y)};
}

// A half-full board (the same fixed pattern every run) with a gap that completes row 0 and box (0, 0).
std::vector<bool> MidGameBoard() {
    engine::Random random(2024);
    std::vector<bool> filled(81);
    for (size_t i = 0; i < filled.size(); ++i) filled[i] = random.Value() < 0.5f;
    for (int x = 0; x < 9; ++x) filled[static_cast<size_t>(x)] = x >= 3;
    for (int i : {9, 10, 11, 18, 19, 20}) filled[static_cast<size_t>(i)] = true;
    return filled;
}

void BM_DragStep(benchmark::State& state) {
    BoardScene scene;
    scene.Load(MidGameBoard());
    ChessBoard& board = *scene.board;
    Puzzle& bar = scene.NewPiece("Bar3");
    // Two cells the bar fits at, one completing row 0 and box (0, 0), so every step changes the cell and
    // half of them lift a row and a box.
    const Vector2Int completing{0, 0};
    Vector2Int other{-1, -1};
    for (int i = 0; i < 81 && other.x < 0; ++i) {
        const Vector2Int c{i % 9, i / 9};
        if (c.y > 0 && board.CheckPuzzleCanPlaceOnBoard(bar, PointOf(c))) other = c;
    }
    if (other.x < 0 || !board.CheckPuzzleCanPlaceOnBoard(bar, PointOf(completing))) {
        state.SkipWithError("the bar fits nowhere on the bench board");
        return;
    }
    const Vector2Int steps[2] = {completing, other};
    std::vector<int> indexes;
    indexes.reserve(16);
    int lifted = 0;
    size_t k = 0;
    for (auto _ : state) {
        const engine::Vector2 q = PointOf(steps[k++ & 1]);
        Vector2Int cell;
        if (!board.LocalToGridPosition(q, cell)) continue;
        board.HideReadyToCleanupEffect();
        if (board.CheckPuzzleCanPlaceOnBoard(bar, q, indexes)) {
            board.CheckReadyToCleanup(indexes, bar.Blocks());
            board.HideReadyToPlaceShadow();
            board.ShowReadyToPlaceShadow(indexes);
        } else {
            board.HideReadyToPlaceShadow();
        }
        lifted += board.ReadyToCleanupIndexes().Count();
    }
    benchmark::DoNotOptimize(lifted);
    state.counters["lifted/step"] =
        benchmark::Counter(static_cast<double>(lifted), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DragStep);

// The drop of a three-block bar that completes row 0 and box (0, 0), from the release to the end of the
// settling: the 0.1 s move onto the cell is jumped to its end, then one frame runs the whole settling
// (blocks onto the board, clearing, score write, board write, piece-placed event).
void BM_PlacementWithClearAndSave(benchmark::State& state) {
    BoardScene scene;
    ChessBoard& board = *scene.board;
    const std::vector<bool> filled = MidGameBoard();
    std::vector<int> indexes;
    for (auto _ : state) {
        state.PauseTiming();
        scene.Load(filled);
        Puzzle& bar = scene.NewPiece("Bar3");
        // The drag's last step ran the preview at the drop cell.
        board.HideReadyToCleanupEffect();
        board.CheckPuzzleCanPlaceOnBoard(bar, PointOf({0, 0}), indexes);
        board.CheckReadyToCleanup(indexes, bar.Blocks());
        state.ResumeTiming();

        if (!board.PlacePuzzleOnBoard(bar, PointOf({0, 0}))) {
            state.SkipWithError("drop refused");
            break;
        }
        engine::DOKill(bar.transform(), true);
        scene.engine.Step(1.0 / 60);

        state.PauseTiming();
        if (board.IsSettling() || board.Grids()[0].Block) state.SkipWithError("the placement did not settle");
        scene.engine.scene().Destroy(&bar.gameObject());
        scene.engine.Advance(6);  // the cubes land and go back to their pool
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlacementWithClearAndSave)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace

namespace {

// The frame the placement bench runs its settling in, without a placement: what the scene costs anyway.
void BM_FrameWithoutPlacement(benchmark::State& state) {
    BoardScene scene;
    scene.Load(MidGameBoard());
    for (auto _ : state) scene.engine.Step(1.0 / 60);
}
BENCHMARK(BM_FrameWithoutPlacement)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The two writes an endless placement makes (the score, then the board), on the same board: the part of
// the placement that is the disk's.
void BM_PlacementSaveWritesOnly(benchmark::State& state) {
    BoardScene scene;
    scene.Load(MidGameBoard());
    SaveManager& save = SaveManager::Instance();
    for (auto _ : state) {
        save.GetScore(15);
        save.SaveChessBoard(scene.board->Grids(), GameMode::Sudoku);
    }
}
BENCHMARK(BM_PlacementSaveWritesOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
