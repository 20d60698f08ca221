/*
 * Checks the tutorial from two sides: its data, by playing the shipped Sudoku steps on a bare grid
 * and by parsing broken step JSON, and its flow, by starting endless games with a spawner that
 * holds a given tutorial. The fixture's listeners write announcements into one log and keep the
 * latest board and tray, so a test can compare the order of events as well as what was dealt.
 * Dealt boards and step data are both reduced to sets of cell indices, which makes them directly
 * comparable. The listeners must be attached before a game starts, or its first deal goes
 * unrecorded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FlowTestSupport.h"
#include "data/SaveManager.h"
#include "gameplay/Block.h"
#include "gameplay/BoardGrid.h"
#include "gameplay/ChessBoard.h"
#include "gameplay/Puzzle.h"
#include "gameplay/PuzzleConfigSO.h"
#include "gameplay/SpawnManager.h"
#include "gameplay/TutorialSystem.h"

using flowtest::FlowFixture;

namespace {

class TutorialTest : public FlowFixture {
protected:
    // A failed load is reported with EXPECT because gtest's fatal ASSERT cannot be used in a
    // function that returns a value. The empty tutorial returned then keeps callers from
    // dereferencing null.
    static std::shared_ptr<TutorialSystem> Shipped() {
        auto loaded = TutorialSystem::Load();
        EXPECT_TRUE(loaded.ok()) << loaded.error();
        return loaded ? loaded.value() : std::make_shared<TutorialSystem>();
    }
    // The spawner with the given tutorial, listening to what it deals.
    SpawnManager& Spawner(std::shared_ptr<TutorialSystem> tutorial) {
        SpawnManager& spawner =
            Scene().CreateGameObject("SpawnManager").AddComponentWith<SpawnManager>([&](SpawnManager& s) {
                s._tutorialSystem = std::move(tutorial);
            });
        spawner.OnBlocksLoaded.Add([this](const std::vector<engine::Handle<Block>>& cells, int) {
            events.push_back("board");
            board = cells;
        });
        spawner.OnPuzzleSpawned.Add([this](const std::vector<engine::Handle<Puzzle>>& slots) {
            events.push_back("tray");
            // The tray is replaced on every announcement, while the event log grows until a test
            // clears it. An empty slot is kept as "-", so a name's place in the list is still its
            // slot number.
            tray.clear();
            for (const auto& s : slots) tray.push_back(s ? s->gameObject().Name() : "-");
        });
        ChessBoard::Instance();
        return spawner;
    }
    // Kept apart from the spawner's listeners: a test that doesn't call this sees no step events
    // in its log, whatever the tutorial raises.
    void ListenToSteps(TutorialSystem& tutorial) {
        tutorial.StepStarted.Add(
            [this](GameMode m) { events.push_back(std::string("started ") + flowtest::ModeName(m)); });
        tutorial.StepCompleted.Add(
            [this](GameMode m) { events.push_back(std::string("completed ") + flowtest::ModeName(m)); });
    }
    // The position in the vector is the cell index and an empty handle is a free cell, so blocks
    // at positions 0 and 10 give {0, 10}.
    static std::set<int> Cells(const std::vector<engine::Handle<Block>>& cells) {
        std::set<int> out;
        for (size_t i = 0; i < cells.size(); ++i) {
            if (cells[i]) out.insert(static_cast<int>(i));
        }
        return out;
    }
    // Uses the step's own width, so the indices match a dealt board of that width. A set hides a
    // cell listed twice; the parsing test covers that case.
    static std::set<int> Cells(const StepSO& step) {
        std::set<int> out;
        for (const auto& g : step.PreSpawnedGrids)
            out.insert(BoardGrid::GridPositionToGridIndex(g.Position, step.ChessBoardWidth));
        return out;
    }

    std::vector<std::string> events;
    std::vector<engine::Handle<Block>> board;
    std::vector<std::string> tray;
};

}  // namespace

// Each step's piece must fit at the one cell the step accepts, and the drop there should clear something:
// a step that cannot be played would hold the player in the tutorial for good.
TEST_F(TutorialTest, EveryShippedStepCanBePlayedAtItsTargetAndClearsALine) {
    const std::shared_ptr<TutorialSystem> tutorial = Shipped();
    const auto library = PuzzleConfigSO::Load(GameMode::Sudoku);
    ASSERT_TRUE(library.ok());
    const std::vector<StepSO>& steps = tutorial->_sudokuTutorial.Steps;
    ASSERT_FALSE(steps.empty());
    // The test of step advancing relies on this when it expects Level to be complete from the
    // start.
    EXPECT_TRUE(tutorial->_levelTutorial.Steps.empty());

    for (size_t s = 0; s < steps.size(); ++s) {
        SCOPED_TRACE("step " + std::to_string(s));
        const StepSO& step = steps[s];
        const int width = step.ChessBoardWidth;
        EXPECT_EQ(width, ChessBoard::SudokuBoardWidth);
        BoardGrid grid(width);
        for (int index : Cells(step))
            grid.Grids()[static_cast<size_t>(index)].Block =
                &Scene().CreateGameObject("b").AddComponent<Block>();

        // Only the first tray slot is played. It must hold a name, since the optional is
        // dereferenced right below.
        ASSERT_FALSE(step.PreSpawnedPuzzles.empty());
        ASSERT_TRUE(step.PreSpawnedPuzzles[0]);
        const PuzzleTemplate* piece = library.value().FindByName(*step.PreSpawnedPuzzles[0]);
        ASSERT_NE(piece, nullptr) << *step.PreSpawnedPuzzles[0];
        // Receives the indices of the cells the piece would take, which the line checks below
        // start from.
        std::vector<int> covered;
        ASSERT_TRUE(
            grid.FitsAt(piece->Shape.Forms[0].BlocksOffset(), step.SpecificPutDownPosition, &covered));

        // The board as it stands after the drop: the step's own blocks plus the piece's cells.
        std::set<int> filled = Cells(step);
        filled.insert(covered.begin(), covered.end());
        // Tests one group of cells; cellOf maps k from 0 to width - 1 to a cell index, so rows,
        // columns and boxes share the same loop.
        const auto full = [&](auto cellOf) {
            for (int k = 0; k < width; ++k) {
                if (!filled.contains(cellOf(k))) return false;
            }
            return true;
        };
        bool clears = false;
        // Looking only at groups through the piece's cells is enough, because a drop cannot
        // complete any other group.
        for (int index : covered) {
            const int x = index % width, y = index / width;
            clears |= full([&](int k) { return k + width * y; });
            clears |= full([&](int k) { return x + width * k; });
            // The 3x3 box around the cell. At width 9, cell 67 has x = 4 and y = 7, so the box
            // starts at column 3, row 6, and k = 5 gives 5 + 9 * 7 = 68. A box has as many cells
            // as a row only at width 9.
            clears |= full([&](int k) { return (x / 3 * 3 + k % 3) + width * (y / 3 * 3 + k / 3); });
        }
        EXPECT_TRUE(clears);
    }
}

TEST_F(TutorialTest, StepsAdvancePerModeUntilTheTutorialIsComplete) {
    const std::shared_ptr<TutorialSystem> tutorial = Shipped();
    const size_t count = tutorial->_sudokuTutorial.Steps.size();
    ListenToSteps(*tutorial);
    const StepSO* step = nullptr;
    for (size_t i = 0; i < count; ++i) {
        ASSERT_TRUE(tutorial->TryGetCurrentStep(GameMode::Sudoku, step));
        // Compares addresses: the step handed out is the tutorial's own element, not a copy.
        EXPECT_EQ(step, &tutorial->_sudokuTutorial.Steps[i]);
        EXPECT_FALSE(tutorial->IsComplete(GameMode::Sudoku));
        tutorial->AdvanceStep(GameMode::Sudoku);
    }
    EXPECT_TRUE(tutorial->IsComplete(GameMode::Sudoku));
    EXPECT_FALSE(tutorial->TryGetCurrentStep(GameMode::Sudoku, step));
    // The pointer still held the last step before this call, so a failed lookup must also reset
    // it.
    EXPECT_EQ(step, nullptr);

    EXPECT_TRUE(tutorial->IsComplete(GameMode::Level));  // it has no steps
    EXPECT_EQ(tutorial->_currentLevelStepIndex, 0);
    tutorial->RaiseStepStarted(GameMode::Sudoku);
    tutorial->RaiseStepCompleted(GameMode::Level);
    // The listeners were attached before the loop, so an exact match also shows that AdvanceStep
    // raises neither event by itself.
    EXPECT_EQ(events, (std::vector<std::string>{"started Sudoku", "completed Level"}));
}

TEST_F(TutorialTest, AStepThatCannotBePlayedMakesTheAssetUnusable) {
    // Wraps one step in an otherwise valid asset, so a refusal comes from the step.
    const auto asset = [](const std::string& step) {
        return R"({"_sudokuTutorial": {"GameMode": "Sudoku", "Steps": [)" + step + "]}}";
    };
    const std::string cell = R"({"Position": [1, 1], "BlockType": "Normal"})";
    // No width is given in the cases about cells and targets, so the default of 9 applies and
    // coordinates run from 0 to 8; that is why a 9 in either place is off the board.
    const std::vector<std::pair<const char*, std::string>> broken = {
        {"too narrow", R"({"ChessBoardWidth": 3, "SpecificPutDownPosition": [0, 0]})"},
        {"cell off the board", R"({"PreSpawnedGrids": [{"Position": [9, 0], "BlockType": "Normal"}], )"
                               R"("SpecificPutDownPosition": [0, 0]})"},
        {"two blocks on a cell",
         R"({"PreSpawnedGrids": [)" + cell + "," + cell + R"(], "SpecificPutDownPosition": [0, 0]})"},
        {"target off the board", R"({"SpecificPutDownPosition": [4, 9]})"},
        {"no target", R"({"ChessBoardWidth": 9})"},
    };
    for (const auto& [name, step] : broken) EXPECT_FALSE(TutorialSystem::Parse(asset(step)).ok()) << name;

    // The counterpart of the broken steps: the same cell listed once, with a target on the board,
    // must load.
    const auto good = TutorialSystem::Parse(asset(R"({"PreSpawnedGrids": [)" + cell +
                                                  R"(], "PreSpawnedPuzzles": ["Bar3", null], )"
                                                  R"("SpecificPutDownPosition": [0, 0]})"));
    ASSERT_TRUE(good.ok()) << good.error();
    const StepSO& step = good.value()->_sudokuTutorial.Steps.at(0);
    EXPECT_EQ(step.ChessBoardWidth, 9);
    // A null in the JSON stays as an empty slot instead of being dropped, so later pieces would
    // keep their places.
    EXPECT_EQ(step.PreSpawnedPuzzles, (std::vector<std::optional<std::string>>{"Bar3", std::nullopt}));
}

TEST_F(TutorialTest, TheFirstEndlessGameDealsTheCurrentStep) {
    const std::shared_ptr<TutorialSystem> tutorial = Shipped();
    ListenToSteps(*tutorial);
    Spawner(tutorial);
    Game().StartSudokuGame();
    // The step is announced before its board and tray are dealt, so a listener can prepare for
    // them.
    EXPECT_EQ(events, (std::vector<std::string>{"started Sudoku", "board", "tray"}));
    EXPECT_EQ(Cells(board), Cells(tutorial->_sudokuTutorial.Steps[0]));
    EXPECT_EQ(tray, (std::vector<std::string>{"Bar3", "-", "-"}));

    // What the board does once a step's drop has settled.
    events.clear();
    // The step must be advanced first, because the spawner deals whatever step is current.
    tutorial->AdvanceStep(GameMode::Sudoku);
    SpawnManager::Instance().SpawnNextTutorialStep(GameMode::Sudoku);
    EXPECT_EQ(events, (std::vector<std::string>{"board", "tray"}));
    EXPECT_EQ(Cells(board), Cells(tutorial->_sudokuTutorial.Steps[1]));
    EXPECT_EQ(tray, (std::vector<std::string>{"Square2", "-", "-"}));

    // Left half-way, the tutorial resumes at the same step within the run.
    Game().ExitCurrentLevel(false);
    events.clear();
    Game().StartSudokuGame();
    // Progress lives in the tutorial object, not in the game that was left, so the second step
    // comes back instead of the first.
    EXPECT_EQ(Cells(board), Cells(tutorial->_sudokuTutorial.Steps[1]));
}

// An unfinished tutorial with no step to give would leave the first endless game empty for good.
TEST_F(TutorialTest, ATutorialWithNoStepLeftIsFinishedAndTheGameIsDealt) {
    // A default tutorial has no steps, the same state as one whose steps have all been used.
    Spawner(std::make_shared<TutorialSystem>());
    Game().StartSudokuGame();
    EXPECT_TRUE(SaveManager::Instance().Save().IsSudokuTutorialFinished);
    // No "board" entry: the normal deal fills the tray without announcing preset blocks.
    EXPECT_EQ(events, (std::vector<std::string>{"tray"}));
    EXPECT_EQ(tray.size(), 3u);
}
