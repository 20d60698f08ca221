// The first endless game of a new player is the tutorial: each step's board and piece, the hand, and the one
// cell that accepts the drop; after the last step a free endless game begins on the board the tutorial left.
#include "GameRunFixture.h"

#include "gameplay/TutorialSystem.h"

namespace ornath::e2e {
namespace {

class TutorialGameTest : public GameRunFixture {};

TEST_F(TutorialGameTest, TheFirstEndlessGameIsPlayedThroughTheTutorial) {
    ASSERT_TRUE(Launch());
    ASSERT_FALSE(Record().IsSudokuTutorialFinished);
    const TutorialSystem& tutorial = *game->Scene().tutorial;
    const int stepCount = static_cast<int>(tutorial._sudokuTutorial.Steps.size());
    ASSERT_GE(stepCount, 1);

    for (int step = 0; step < stepCount; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const StepSO* current = nullptr;
        ASSERT_TRUE(tutorial.TryGetCurrentStep(GameMode::Sudoku, current));
        const std::vector<Puzzle*> tray = game->TrayPieces();
        ASSERT_FALSE(tray.empty());
        Puzzle& piece = *tray.front();
        // Only the step's own cell takes the piece.
        EXPECT_EQ(game->LegalDrops(piece), std::vector<Vector2Int>{current->SpecificPutDownPosition});
        const int before = FilledCells();
        ASSERT_TRUE(game->Drag(piece, current->SpecificPutDownPosition));
        EXPECT_NE(FilledCells(), before);
    }
    EXPECT_TRUE(Record().IsSudokuTutorialFinished);
    EXPECT_TRUE(SaveFile().value("IsSudokuTutorialFinished", false));
    EXPECT_EQ(Game().GameState(), GameState::Gameplay);
    EXPECT_EQ(game->TrayPieces().size(), 3u);
}

}  // namespace
}  // namespace ornath::e2e
