// Hot paths of the board and the save: the fit test over a tray of three pieces in all their forms on a
// half-full 9-wide board, putting a piece's blocks on the board and clearing the lines it completes, loading
// a level, and one write of a full save record (with its fsync).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "data/SaveManager.h"
#include "engine/core/Engine.h"
#include "engine/storage/Application.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "gameplay/ChessBoard.h"
#include "gameplay/DataManager.h"
#include "gameplay/Puzzle.h"
#include "gameplay/PuzzleBuilder.h"
#include "gameplay/PuzzleLibrary.h"

#include "bench/BenchScratchDir.h"

namespace {

struct BoardSetUp {
    BoardSetUp() {
        engine::Log::SetLevel(engine::LogLevel::Error);
        engine::Application::SetDataPath(dir.path);
        library = PuzzleLibrary::Load(GameMode::Sudoku).value();
        // A realistic mid-game board: about half the cells taken, in a fixed random pattern.
        engine::Random random(2024);
        std::vector<engine::Handle<Block>> cells(81);
        for (auto& cell : cells) {
            if (random.Value() < 0.5f) cell = &NewBlock();
        }
        ChessBoard::Instance().LoadBlocks(cells, 9);
        // A tray of the library's bulkier pieces, with four forms each where they have them.
        for (const char* name : {"L", "T", "Corner3"}) {
            for (int i = 0; i < library.Size(); ++i) {
                if (library.Shapes()[static_cast<size_t>(i)].Name == name) {
                    tray.emplace_back(&PuzzleBuilder::Build(engine.scene(), nullptr,
                                                            library.Shapes()[static_cast<size_t>(i)], i));
                }
            }
        }
    }
    Block& NewBlock() { return engine.scene().CreateGameObject("b").AddComponent<Block>(); }

    BenchScratchDir dir{"ornath-board-bench"};
    engine::Engine engine;
    PuzzleLibrary library;
    std::vector<engine::Handle<Puzzle>> tray;
};

void BM_TrayFitAnywhereAllForms(benchmark::State& state) {
    BoardSetUp setUp;
    ChessBoard& board = ChessBoard::Instance();
    std::optional<std::vector<int>> forms;
    for (auto _ : state) {
        for (const auto& piece : setUp.tray) {
            benchmark::DoNotOptimize(board.CheckAnyValidGridToPlaceWithForm(*piece, forms));
        }
    }
}
BENCHMARK(BM_TrayFitAnywhereAllForms);

// The tray test when nothing fits: every origin of every form is tried, the worst case of a frame.
void BM_TrayFitAnywhereFullBoard(benchmark::State& state) {
    BoardSetUp setUp;
    std::vector<engine::Handle<Block>> cells(81);
    for (int i = 0; i < 81; ++i) {
        if (i % 9 != 4)
            cells[static_cast<size_t>(i)] = &setUp.NewBlock();  // one free column: no L, T or corner fits
    }
    ChessBoard::Instance().LoadBlocks(cells, 9);
    std::optional<std::vector<int>> forms;
    for (auto _ : state) {
        for (const auto& piece : setUp.tray) {
            benchmark::DoNotOptimize(ChessBoard::Instance().CheckAnyValidGridToPlaceWithForm(*piece, forms));
        }
    }
}
BENCHMARK(BM_TrayFitAnywhereFullBoard);

// The grid side of a placement: the fit test at the drop cell, the blocks written into their cells, the
// rows and columns through them scanned, a completed row emptied again.
void BM_PlaceAndClearRow(benchmark::State& state) {
    BoardSetUp setUp;
    std::vector<engine::Handle<Block>> cells(81);
    for (int x = 0; x < 9; ++x) {
        if (x < 6) cells[static_cast<size_t>(x)] = &setUp.NewBlock();
    }
    ChessBoard::Instance().LoadBlocks(cells, 9);
    ChessBoard& board = ChessBoard::Instance();
    board.HandleLevelStart(1, GameMode::Level, true);
    std::vector<engine::Handle<Block>> pieceBlocks{&setUp.NewBlock(), &setUp.NewBlock(), &setUp.NewBlock()};
    const std::vector<Vector2Int> bar3{{0, 0}, {1, 0}, {2, 0}};
    std::vector<int> indexes;
    std::vector<int> cleared;
    auto& grids = board.Grids();
    for (auto _ : state) {
        if (!board.Grid().FitsAt(bar3, {6, 0}, &indexes)) state.SkipWithError("no fit");
        for (size_t i = 0; i < indexes.size(); ++i)
            grids[static_cast<size_t>(indexes[i])].Block = pieceBlocks[i];
        cleared.clear();
        for (int y = 0; y < 9; ++y) {
            bool full = true;
            for (int x = 0; x < 9 && full; ++x) full = !board.Grid().IsCellEmpty(x + 9 * y);
            if (full) {
                for (int x = 0; x < 9; ++x) cleared.push_back(x + 9 * y);
            }
        }
        for (int i : indexes) grids[static_cast<size_t>(i)].Block = nullptr;  // only the piece leaves again
        benchmark::DoNotOptimize(cleared.data());
    }
}
BENCHMARK(BM_PlaceAndClearRow);

void BM_LevelLoad(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Error);
    engine::Engine engine;
    std::optional<Ornath::Data::Level> level;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DataManager::Instance().TryGetLevelData(5, level));
    }
}
BENCHMARK(BM_LevelLoad);

void BM_SaveWriteFullRecord(benchmark::State& state) {
    BoardSetUp setUp;
    SaveManager& save = SaveManager::Instance();
    save.StartNewLevel(5);
    save.SaveChessBoard(ChessBoard::Instance().Grids(), GameMode::Level);
    save.SaveChessBoard(ChessBoard::Instance().Grids(), GameMode::Sudoku);
    save.SaveRemainingPuzzleOnTable(setUp.tray, GameMode::Level);
    save.SaveRemainingPuzzleOnTable(setUp.tray, GameMode::Sudoku);
    for (auto _ : state) {
        benchmark::DoNotOptimize(save.SaveToDisk());
    }
}
BENCHMARK(BM_SaveWriteFullRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
