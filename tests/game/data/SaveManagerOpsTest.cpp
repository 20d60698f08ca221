/*
 * These tests call the save manager's game operations one by one and check the record, the events
 * and the number of writes. They cover score, coins, daily rewards, level progress, the endless
 * game and the stored boards. Time comes from the fixture's clock, which a test moves by hand to
 * reach the edge of a waiting period. Many tests set members of the record directly first, which
 * raises no event, and then call the operation under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../GameTestFixture.h"
#include "data/SaveManager.h"
#include "gameplay/ChessBoard.h"
#include "gameplay/DataManager.h"
#include "gameplay/PuzzleBuilder.h"

using namespace Ornath::Data;
using namespace std::chrono_literals;

namespace {

// Counts save-updated events as writes. The listener is added after the manager exists, so
// whatever its creation writes is not counted.
class SaveManagerOpsTest : public GameTestFixture {
protected:
    SaveManagerOpsTest() {
        SaveManager::Instance().SetWallClock(clock);
        SaveManager::Instance().OnSaveUpdated.Add([this] { ++writes; });
        writes = 0;
    }
    SaveManager& M() { return SaveManager::Instance(); }
    ::Save& S() { return M().Save(); }
    int writes = 0;
};

}  // namespace

// With n full groups of 9 points and r left over, the gain is 5 * n * (n + 1) + r. For 35 points,
// n is 3 and r is 8, which gives 60 + 8 = 68. The cases sit on both sides of each step from 9 to
// 36.
TEST_F(SaveManagerOpsTest, ScoreAddsTheLineBonus) {
    struct Case {
        int points, gained;
    };
    for (const Case& c : {Case{8, 8}, Case{9, 10}, Case{17, 18}, Case{18, 30}, Case{26, 38}, Case{27, 60},
                          Case{35, 68}, Case{36, 100}}) {
        // The score adds up over calls, so it starts from 0 in each case.
        S().Score = 0;
        std::vector<int> seen;
        const auto token = M().OnScoreUpdated.Add([&](int, int, int gained) { seen.push_back(gained); });
        M().GetScore(c.points);
        EXPECT_EQ(S().Score, c.gained) << c.points;
        EXPECT_EQ(seen, std::vector<int>{c.gained});
        // The listener refers to seen, which ends with this pass, so it must be removed before the
        // next call raises the event.
        M().OnScoreUpdated.Remove(token);
    }
}

// The record event is raised while HighestScore still holds the old best, so a listener can read
// the value that was beaten. The score event comes last, after the write, and already carries the
// new best. Here 95 + 8 = 103 passes 100.
TEST_F(SaveManagerOpsTest, PassingTheBestScoreAnnouncesTheRecordBeforeTheWrite) {
    S().HighestScore = 100;
    S().Score = 95;
    std::vector<std::string> order;
    M().OnNewRecordGot.Add([&] { order.push_back("record " + std::to_string(S().HighestScore)); });
    M().OnSaveUpdated.Add([&] { order.push_back("saved"); });
    M().OnScoreUpdated.Add([&](int score, int best, int gained) {
        order.push_back("score " + std::to_string(score) + " " + std::to_string(best) + " " +
                        std::to_string(gained));
    });
    M().GetScore(8);  // below 9 points: no bonus
    EXPECT_EQ(order, (std::vector<std::string>{"record 100", "saved", "score 103 103 8"}));
    EXPECT_EQ(S().HighestScore, 103);
    order.clear();
    M().GetScore(2);  // still past the old record: announced again
    EXPECT_EQ(order.front(), "record 103");
}

// Spending is checked by the manager for coins, but not for boosters, where taking more than there
// is leaves 0.
TEST_F(SaveManagerOpsTest, CoinsAndBoosters) {
    M().GetCoin(30);
    EXPECT_FALSE(M().UseCoin(31));
    EXPECT_EQ(writes, 1);  // a refused spend writes nothing
    EXPECT_TRUE(M().CheckEnoughCoinToUse(30));
    EXPECT_TRUE(M().UseCoin(30));
    EXPECT_EQ(S().CoinCount().Value(), 0);
    M().GetReward(RewardType::Rotate, 2);
    M().GetReward(RewardType::Refresh, 5);
    M().GetReward(static_cast<RewardType>(9), 5);  // no counter: only the write
    M().UseReward(RewardType::Rotate, 3);          // the caller checks first; a count stops at 0
    EXPECT_EQ(S().RotateCount().Value(), 0);
    EXPECT_EQ(S().RefreshCount().Value(), 5);
    // One write each for GetCoin, the accepted UseCoin, three GetReward calls and UseReward. The
    // refused spend and the check add none.
    EXPECT_EQ(writes, 6);
    M().GetAdFreeCoins();
    M().GetFBLoginCoins();
    EXPECT_EQ(S().CoinCount().Value(), 1050);
    M().BuyRemoveAds();
    EXPECT_TRUE(S().IsBoughtRemoveAds);
}

// The wait runs from the moment of the last claim and not from midnight. A claim at 10:00:00 opens
// again at exactly 10:00:00 the next day, while 09:59:59 is still too early.
TEST_F(SaveManagerOpsTest, DailyFreeCoinsComeBackAfterTwentyFourHoursInOneWrite) {
    EXPECT_TRUE(M().IsDailyGiftValid());
    M().GetDailyFreeCoins();
    EXPECT_EQ(S().CoinCount().Value(), 50);
    EXPECT_EQ(S().LastGotDailyFreeCoinsTime, "2024-03-10 10:00:00");
    EXPECT_EQ(writes, 1);
    clock->Set(At("2024-03-11 00:00:01"));  // past midnight is not enough
    EXPECT_FALSE(M().IsDailyGiftValid());
    // A claim made too early is ignored: the coins stay at 50.
    M().GetDailyFreeCoins();
    EXPECT_EQ(S().CoinCount().Value(), 50);
    clock->Set(At("2024-03-11 09:59:59"));
    EXPECT_FALSE(M().IsDailyGiftValid());
    clock->Set(At("2024-03-11 10:00:00"));
    EXPECT_TRUE(M().IsDailyGiftValid());
    S().LastGotDailyFreeCoinsTime = "31/31/2024 25:99";  // unreadable counts as never claimed
    EXPECT_TRUE(M().IsDailyGiftValid());
}

// Less than 24 hours after the last gift a claim is refused. From 24 hours up to just under 48 it
// gives the next day, and from exactly 48 hours it starts again at day 1. The claims run in order
// on one record, so each result depends on the rows before it.
TEST_F(SaveManagerOpsTest, LoginGiftCycle) {
    struct Claim {
        const char* at;
        bool ok;
        int day;
    };
    const Claim claims[] = {
        {"2024-03-10 10:00:00", true, 1},   {"2024-03-10 20:00:00", false, -1},  // within 24 h
        {"2024-03-11 10:00:00", true, 2},   {"2024-03-12 22:00:00", true, 3},    // 36 h later still counts
        {"2024-03-13 23:00:00", true, 4},   {"2024-03-15 23:00:00", true, 1},    // 48 h: the streak is broken
        {"2024-03-16 23:00:00", true, 2},   {"2024-03-17 23:00:00", true, 3},
        {"2024-03-18 23:00:00", true, 4},   {"2024-03-19 23:00:00", true, 5},
        {"2024-03-20 23:00:00", true, 6},   {"2024-03-21 23:00:00", true, 7},
        {"2024-03-22 10:00:00", false, -1}, {"2024-03-22 23:00:00", true, 1},  // a new cycle after day 7
    };
    for (const Claim& c : claims) {
        clock->Set(At(c.at));
        // Starts at a value no claim gives, so the check also proves that a refusal sets day to
        // -1.
        int day = 99;
        EXPECT_EQ(M().TryGetDailyGift(day), c.ok) << c.at;
        EXPECT_EQ(day, c.day) << c.at;
    }
    EXPECT_TRUE(M().IsGotDailyGiftToday());
    // An unreadable time counts as no gift at all: the day is open, and the seven marks read as
    // false although day 1 was just claimed.
    S().LastGetDailyGiftTime = "garbage";
    EXPECT_FALSE(M().IsGotDailyGiftToday());
    EXPECT_EQ(M().GetDailyLoginSituation(), std::vector<bool>(7, false));
}

// The draw's time is written both to the record and to a stored setting, and the setting decides
// whether the draw is still open.
TEST_F(SaveManagerOpsTest, FreeDrawOncePerDayFromTheStoredSetting) {
    EXPECT_FALSE(M().IsGotDailyFreeDrawToday());
    EXPECT_TRUE(M().GetDailyFreeDraw());
    EXPECT_EQ(engine::Application::Prefs().GetString("SaveDataLastFreeDrawTime"), "2024-03-10 10:00:00");
    EXPECT_EQ(S().LastFreeDrawTime, "2024-03-10 10:00:00");
    EXPECT_FALSE(M().GetDailyFreeDraw());
    clock->Advance(24h);
    EXPECT_TRUE(M().GetDailyFreeDraw());
    // The record still holds the time of the last draw, but the unreadable setting alone makes the
    // draw open again.
    engine::Application::Prefs().SetString("SaveDataLastFreeDrawTime", "x");
    EXPECT_FALSE(M().IsGotDailyFreeDrawToday());
}

TEST_F(SaveManagerOpsTest, LevelProgressAndTheResumeRule) {
    // The default record already names level 1 as last played, but it has no level data, so there
    // is nothing to resume.
    EXPECT_TRUE(M().IsLevelNewGame(1));
    // A piece left over from an earlier game; starting a level must empty the tray.
    S().RemainingPuzzlesInLevelMode.push_back(PuzzleData{});
    M().StartNewLevel(2);
    EXPECT_EQ(S().LastPlayLevelId, 2);
    ASSERT_TRUE(S().LevelData);
    EXPECT_TRUE(S().RemainingPuzzlesInLevelMode.empty());
    EXPECT_FALSE(M().IsLevelNewGame(2));
    EXPECT_TRUE(M().IsLevelNewGame(3));

    // The goal system holds the goals of this copy: setting the level up must keep it.
    const auto copy = S().LevelData;
    M().HandleLevelDataSetup(2, GameMode::Level, true);
    // Compares the shared pointers and not their contents, so an equal but new copy would fail
    // here.
    EXPECT_EQ(S().LevelData, copy);

    // A won board is never resumed.
    for (auto& g : S().LevelData->Goals) g.CurrentCount = g.Total;
    // Level 2 still has its data and is still the last one played; the reached goals alone make it
    // a new game.
    EXPECT_TRUE(M().IsLevelNewGame(2));

    M().StartNewLevel(999);  // no such level: the old one stays, and the record is still written
    EXPECT_EQ(S().LastPlayLevelId, 2);
    EXPECT_EQ(S().LevelData, copy);

    M().ResetNewLevelGame();
    // -1 matches no level, so a reset level is started afresh.
    EXPECT_EQ(S().LastPlayLevelId, -1);
    EXPECT_TRUE(M().IsLevelNewGame(2));
    M().HandleLevelDataSetup(3, GameMode::Level, true);  // not prepared by StartNewLevel: a fresh copy
    EXPECT_EQ(S().LevelData->Id, 3);

    // Level 2 is below the best passed level 4, so winning it leaves LastPassedLevelId alone.
    // Progress is still announced and the record written once. Winning level 6 raises the mark.
    S().LastPassedLevelId = 4;
    S().LastPlayLevelId = 2;
    int progress = 0;
    M().OnLevelProgressUpdate.Add([&] { ++progress; });
    const int before = writes;
    M().HandleLevelWin();
    EXPECT_EQ(S().LastPassedLevelId, 4);
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(writes, before + 1);
    S().LastPlayLevelId = 6;
    M().HandleLevelWin();
    EXPECT_EQ(S().LastPassedLevelId, 6);
}

// Starting an endless game clears the score and the board but keeps the best score.
TEST_F(SaveManagerOpsTest, EndlessGameAndSwitches) {
    S().Score = 40;
    S().HighestScore = 90;
    S().RemainingBlocksInSudokuMode.push_back({});
    M().StartNewSudokuGame();
    EXPECT_FALSE(S().IsSudokuNewGame);
    EXPECT_EQ(S().Score, 0);
    EXPECT_EQ(S().HighestScore, 90);
    EXPECT_TRUE(S().RemainingBlocksInSudokuMode.empty());
    M().ResetNewSudokuGame();
    EXPECT_TRUE(S().IsSudokuNewGame);
    // Level mode counts as finished from the start, and finishing it must not set the flag of the
    // Sudoku tutorial.
    EXPECT_TRUE(M().IsTutorialFinished(GameMode::Level));
    EXPECT_FALSE(M().IsTutorialFinished(GameMode::Sudoku));
    M().FinishTutorial(GameMode::Level);
    EXPECT_FALSE(S().IsSudokuTutorialFinished);
    M().FinishTutorial(GameMode::Sudoku);
    EXPECT_TRUE(M().IsTutorialFinished(GameMode::Sudoku));
    M().SwitchSound();
    M().SwitchMusic();
    EXPECT_FALSE(S().IsSoundEffectOn);
    EXPECT_FALSE(S().IsMusicOn);
}

TEST_F(SaveManagerOpsTest, BoardAndTrayAreStoredPerMode) {
    auto& block = Scene().CreateGameObject("b").AddComponent<Block>();
    block.SetBlockType(BlockType::Star);
    std::vector<engine::Handle<Block>> cells(81);
    // Cells are stored row by row, so index 1 + 9 * 2 = 19 is column 1 of row 2. Of the 81 cells,
    // only the occupied one is saved.
    cells[1 + 9 * 2] = &block;
    ChessBoard::Instance().LoadBlocks(cells, 9);
    M().SaveChessBoard(ChessBoard::Instance().Grids(), GameMode::Sudoku);
    ASSERT_EQ(S().RemainingBlocksInSudokuMode.size(), 1u);
    EXPECT_EQ(S().RemainingBlocksInSudokuMode[0], (BlockData{1, 2, BlockType::Star}));
    int width = 0;
    auto loaded = M().LoadChessBoard(width, GameMode::Sudoku);
    EXPECT_EQ(width, 9);
    EXPECT_EQ(loaded->size(), 1u);
    // An unknown mode gives no board, and width becomes -1 in place of the 9 from the call before.
    EXPECT_FALSE(M().LoadChessBoard(width, static_cast<GameMode>(7)).has_value());
    EXPECT_EQ(width, -1);
    EXPECT_TRUE(Logged("There are no game mode to load chess board."));

    const auto library = PuzzleLibrary::Load(GameMode::Level).value();
    Puzzle& piece = PuzzleBuilder::Build(Scene(), nullptr, library.Shapes()[8], 8);
    // Empty slots are stored as empty entries, so a piece keeps its place on the table after
    // loading.
    M().SaveRemainingPuzzleOnTable({&piece, nullptr, nullptr}, GameMode::Level);
    const auto& tray = S().RemainingPuzzlesInLevelMode;
    ASSERT_EQ(tray.size(), 3u);
    EXPECT_EQ(tray[0]->Id, 8);
    EXPECT_EQ(tray[0]->BlocksData.size(), 4u);
    EXPECT_FALSE(tray[1]);
    EXPECT_FALSE(tray[2]);
    EXPECT_TRUE(M().Save().RemainingPuzzlesInSudokuMode.empty());
}

// An id must lie from 0 to one below the library's size. Both size and -1 fall outside, so those
// slots become empty, while the list keeps its 4 entries. The entry with the 5 comes back with
// form 0, and the last one keeps its form 1.
TEST_F(SaveManagerOpsTest, SavedTraysAreCheckedAgainstTheLibrary) {
    const int size = PuzzleLibrary::Load(GameMode::Sudoku).value().Size();
    S().RemainingPuzzlesInSudokuMode = {PuzzleData{size, 0, 0, {}}, PuzzleData{-1, 0, 0, {}},
                                        PuzzleData{0, 0, 5, {}}, PuzzleData{7, 1, 1, {}}};
    const auto* tray = M().LoadRemainingPuzzleOnTable(GameMode::Sudoku);
    ASSERT_NE(tray, nullptr);
    ASSERT_EQ(tray->size(), 4u);
    EXPECT_FALSE((*tray)[0]);
    EXPECT_FALSE((*tray)[1]);
    EXPECT_EQ((*tray)[2]->OriginFormIndex, 0);
    EXPECT_EQ((*tray)[3]->OriginFormIndex, 1);
    EXPECT_EQ(M().LoadRemainingPuzzleOnTable(static_cast<GameMode>(3)), nullptr);
}
