// An endless game through the pointer, from its first piece to the game over: every placement's score as the
// scoring rules give it, the best score, the saved board and tray, and a restart of the application in the
// middle of the game that resumes exactly where it was.
#include <random>

#include "GameEventLog.h"
#include "GameRunFixture.h"
#include "GreedyPlayer.h"
#include "gameplay/Block.h"

namespace ornath::e2e {
namespace {

constexpr int kMaxMoves = 400;

struct PieceOnTray {
    int id;
    int form;
    bool operator==(const PieceOnTray&) const = default;
};

class EndlessGameTest : public GameRunFixture {
protected:
    // One scored move at a random legal cell; checks the score it brings.
    bool PlayScoredMove(std::mt19937& random) {
        for (Puzzle* piece : game->TrayPieces()) {
            const std::vector<Vector2Int> cells = game->LegalDrops(*piece);
            if (cells.empty()) continue;
            const Vector2Int cell = cells[std::uniform_int_distribution<size_t>(0, cells.size() - 1)(random)];
            std::vector<int> covered;
            EXPECT_TRUE(Board().CheckPuzzleCanPlaceOnBoard(
                *piece, {float(ChessBoard::CellSize * cell.x), float(ChessBoard::CellSize * cell.y)},
                covered));
            const int points = static_cast<int>(GreedyPlayer::ClearedBy(*game, covered, nullptr).size() +
                                                piece->Blocks().size());
            const int before = Record().Score;
            if (!game->Drag(*piece, cell)) {
                ADD_FAILURE() << "a legal drop was refused at (" << cell.x << ", " << cell.y << ")";
                return false;
            }
            EXPECT_EQ(Record().Score - before, points + SaveManager::ScoreBonus(points));
            bestSeen = std::max(bestSeen, Record().Score);
            return true;
        }
        return false;
    }
    std::vector<PieceOnTray> Tray() {
        std::vector<PieceOnTray> out;
        for (Puzzle* piece : game->TrayPieces()) out.push_back({piece->Id(), piece->CurrentFormIndex()});
        return out;
    }
    // The cells of the saved endless board, in index order.
    std::vector<int> SavedBoard() {
        std::vector<int> out;
        const nlohmann::json file = SaveFile();
        for (const auto& block : file["RemainingBlocksInSudokuMode"])
            out.push_back(block["X"].get<int>() + 9 * block["Y"].get<int>());
        std::sort(out.begin(), out.end());
        return out;
    }

    int bestSeen = 0;
};

TEST_F(EndlessGameTest, AnEndlessGameFromItsFirstPieceToGameOverWithARestartOnTheWay) {
    ASSERT_TRUE(Launch());
    PlayTutorial();
    ASSERT_TRUE(Record().IsSudokuTutorialFinished);
    ASSERT_TRUE(game->WaitUntilPlayable());
    ASSERT_EQ(Game().GameMode(), GameMode::Sudoku);
    ASSERT_EQ(Board().BoardWidth(), 9);
    ASSERT_EQ(Tray().size(), 3u);
    bestSeen = Record().Score;

    std::mt19937 random(Seed);
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(PlayScoredMove(random));
    // Every placement is on file: score, board and tray.
    EXPECT_EQ(SaveFile().value("Score", -1), Record().Score);
    EXPECT_EQ(SaveFile().value("IsSudokuNewGame", true), false);
    EXPECT_EQ(SavedBoard(), FilledIndexes());
    const std::vector<int> boardBefore = FilledIndexes();
    const std::vector<PieceOnTray> trayBefore = Tray();
    const int scoreBefore = Record().Score;
    ASSERT_FALSE(trayBefore.empty());

    // The application is closed and started again: the same game goes on.
    Quit();
    ASSERT_TRUE(Launch());
    EXPECT_EQ(Game().GameMode(), GameMode::Sudoku);
    EXPECT_EQ(FilledIndexes(), boardBefore);
    EXPECT_EQ(Tray(), trayBefore);
    EXPECT_EQ(Record().Score, scoreBefore);

    auto log = std::make_unique<GameEventLog>(Game());
    int moves = 0;
    while (Game().GameState() == GameState::Gameplay && moves < kMaxMoves && PlayScoredMove(random)) ++moves;
    ASSERT_EQ(Game().GameState(), GameState::GameOver) << "no game over after " << moves << " moves";
    for (Puzzle* piece : game->TrayPieces()) EXPECT_TRUE(game->LegalDrops(*piece).empty());
    game->Advance(1.5);
    EXPECT_EQ(log->Names(), std::vector<std::string>{"OnLevelFail(Normal)"});

    const nlohmann::json file = SaveFile();
    EXPECT_EQ(file.value("Score", -1), Record().Score);
    EXPECT_EQ(file.value("HighestScore", -1), bestSeen);
    EXPECT_GE(bestSeen, scoreBefore);
    EXPECT_EQ(SavedBoard(), FilledIndexes());
    log.reset();

    // The player gives up on the out-of-moves offer and is back on the main menu; from there a new endless
    // game starts on an empty board with the best score kept.
    ASSERT_TRUE(game->TapButton("ExitLevel", 4));
    ASSERT_TRUE(game->TapButton("PlayButton", 4));
    ASSERT_TRUE(game->WaitUntilPlayable());
    EXPECT_EQ(Game().GameMode(), GameMode::Sudoku);
    EXPECT_EQ(Record().Score, 0);
    EXPECT_EQ(Record().HighestScore, bestSeen);
    EXPECT_EQ(FilledCells(), 0);
    EXPECT_EQ(game->TrayPieces().size(), 3u);
    EXPECT_EQ(SaveFile().value("HighestScore", -1), bestSeen);
    EXPECT_EQ(SaveFile().value("Score", -1), 0);
}

}  // namespace
}  // namespace ornath::e2e
