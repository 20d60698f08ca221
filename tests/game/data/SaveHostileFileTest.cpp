// Save files a crash, a bad disk or a hand edit can leave: none of them may crash, stall or corrupt a start.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include <fmt/format.h>

#include "../GameTestFixture.h"
#include "data/CoinItemSO.h"
#include "data/SaveManager.h"
#include "engine/storage/WriteFaultInjector.h"
#include "engine/ui/Text.h"
#include "foundation/FrameworkPrefabs.h"
#include "foundation/PointOutView.h"
#include "gameplay/DataManager.h"
#include "support/HostileJson.h"

using engine::hostile::NestedArrays;
using engine::hostile::RepeatedList;

namespace {

constexpr const char* kPiece =
    R"({"Id":0,"CurrentFormIndex":0,"OriginFormIndex":0,"BlocksData":[{"X":0,"Y":0,"Type":"Normal"}]})";

// The manager reads the save when it is first asked for, so a test writes its file before calling
// Manager(), and calls Restart() to have another file read. Tests judge the outcome by the loaded
// save, the log lines, the files beside it and the tips on screen.
class SaveHostileFileTest : public GameTestFixture {
protected:
    SaveManager& Manager() { return SaveManager::Instance(); }
    // Names of the files that hold a save moved aside, matched by prefix so that tests need not
    // know how the name ends.
    std::vector<std::string> DamagedCopies() {
        std::vector<std::string> found;
        for (const auto& f : DataFiles()) {
            if (f.string().rfind("save.Ornath.damaged-", 0) == 0) found.push_back(f.string());
        }
        return found;
    }
    // Unlike Logged, this tells one line from many, which the test on repeated bad entries depends
    // on.
    int LinesWith(const std::string& part) const {
        return static_cast<int>(std::count_if(logLines.begin(), logLines.end(), [&](const std::string& line) {
            return line.find(part) != std::string::npos;
        }));
    }
    // Tips the overlay shows now, by their text.
    std::vector<std::string> Tips() const {
        std::vector<std::string> texts;
        const Orvo::UI::PointOutView* view = Orvo::UI::PointOutView::Instance();
        if (!view) return texts;
        for (int i = 0; i < view->gameObject().ChildCount(); ++i) {
            const engine::GameObject* child = view->gameObject().GetChild(i);
            if (child->Name() != "PointOutUI" || !child->activeSelf()) continue;
            if (const auto* text = child->GetComponentInChildren<engine::Text>(true))
                texts.push_back(text->text);
        }
        return texts;
    }
    void MakeOverlay() {
        // Prefabs are registered with the current engine, and Instantiate looks the overlay up by
        // name, so registration has to come first.
        FrameworkPrefabs::Register(Engine().prefabs());
        Engine().Instantiate("PointOutView");
    }
};

}  // namespace

// Puts the deep nesting in four places of the level data; in each case the whole save must be
// given up, moved aside unchanged and replaced by defaults.
TEST_F(SaveHostileFileTest, ASaveNestedTooDeeplyIsMovedAsideByteForByteAndTheGameStartsOnDefaults) {
    const std::string deep = NestedArrays(engine::hostile::kDeepNesting);
    // Each of these once crashed every start: a copy or a dump recursed once per level.
    for (const std::string& levelData :
         {R"({"Width":9,"RandomTypes":)" + deep + "}", R"({"Width":9,"BlockColors":[)" + deep + "]}",
          R"({"Width":9,"Goals":[{"type":)" + deep + "}]}", deep}) {
        SCOPED_TRACE(levelData.substr(0, 30));
        // The data folder outlives Restart, so copies from the previous round are removed to let
        // the count below be exactly one.
        for (const std::string& copy : DamagedCopies()) std::filesystem::remove(DataFile(copy));
        // The coins are readable on their own; finding 0 below shows that they are not taken from
        // a save that is nested too deeply.
        const std::string damaged = R"({"CoinCount":{"value":700},"LevelData":)" + levelData + "}";
        WriteData("save.Ornath", damaged);
        Restart();
        EXPECT_EQ(Manager().Save().CoinCount().Value(), 0);
        EXPECT_FALSE(Manager().Save().LevelData);
        const std::vector<std::string> copies = DamagedCopies();
        ASSERT_EQ(copies.size(), 1u);
        // Comparing inside EXPECT_TRUE keeps a failure from printing both very long texts.
        EXPECT_TRUE(ReadData(copies[0]) == damaged) << "the damaged file is kept as it was";
        EXPECT_TRUE(Logged("nested deeper than 64 levels"));
        Manager().GetCoin(5);  // the new save is written beside it
        EXPECT_NE(ReadData("save.Ornath").find(R"("CoinCount":{"value":5})"), std::string::npos);
    }
}

TEST_F(SaveHostileFileTest, ListsLongerThanTheRecordHoldsAreCutBeforeAnythingIsBuilt) {
    // Hundreds of thousands of tray entries and a piece with a million cubes: the record keeps three
    // slots and a piece no larger than a board.
    const std::string hugePiece =
        R"({"Id":1,"BlocksData":)" + RepeatedList(100000, R"({"X":0,"Y":0,"Type":"Normal"})") + "}";
    // Doubled braces are literal ones to fmt. The second value is a list whose opening bracket is
    // cut off by substr(1), so it continues the array begun with hugePiece: 1 + 200000 = 200001
    // entries, the number the log line must give.
    const std::string text = fmt::format(
        R"({{"IsSudokuNewGame":false,"RemainingPuzzlesInSudokuMode":[{},{},"RemainingPuzzlesInLevelMode":{},)"
        R"("RemainingBlocksInSudokuMode":{},"DailyLoginGifts":{}}})",
        hugePiece, RepeatedList(200000, kPiece).substr(1), RepeatedList(200000, kPiece),
        RepeatedList(100000, R"({"X":1,"Y":1,"Type":"Normal"})"), RepeatedList(100000, "true"));
    WriteData("save.Ornath", text);
    const Save& save = Manager().Save();
    ASSERT_EQ(save.RemainingPuzzlesInSudokuMode.size(), 3u);
    ASSERT_TRUE(save.RemainingPuzzlesInSudokuMode[0]);
    EXPECT_EQ(save.RemainingPuzzlesInSudokuMode[0]->BlocksData.size(), PuzzleData::MaxBlocks);
    EXPECT_EQ(save.RemainingPuzzlesInLevelMode.size(), 3u);
    EXPECT_EQ(save.RemainingBlocksInSudokuMode.size(), 1u);  // 81 read, one per cell kept
    EXPECT_EQ(save.DailyLoginGifts, std::vector<bool>(7, true));
    EXPECT_TRUE(DamagedCopies().empty()) << "a long list is cut, not a reason to give up the save";
    EXPECT_TRUE(Logged("Saved endless tray holds 200001 entries; only the first 3 are read"));
}

TEST_F(SaveHostileFileTest, ManyCopiesOfOneBadEntryLogOneLineWithACount) {
    const std::string offBoard = R"({"X":20,"Y":3,"Type":"Normal"})";
    WriteData("save.Ornath",
              fmt::format(R"({{"RemainingBlocksInSudokuMode":{},"LevelData":{{"Width":9,"AllBlock":{}}}}})",
                          RepeatedList(500000, offBoard), RepeatedList(1000, offBoard)));
    Manager();
    EXPECT_EQ(LinesWith("Saved endless board"), 2) << "the cut and the skipped blocks";
    EXPECT_TRUE(Logged("81 blocks are off the board or on taken cells (the first at (20, 3))"));
    EXPECT_EQ(LinesWith("Saved level"), 1);
    // Of the 1000 level blocks, 100 are counted in the report, which stays on a single line.
    EXPECT_TRUE(Logged("100 blocks lie outside the 9-wide board (the first at (20, 3))"));
    ASSERT_TRUE(Manager().Save().LevelData);
    EXPECT_TRUE(Manager().Save().LevelData->AllBlock.empty());
    EXPECT_LT(logLines.size(), 10u);
}

TEST_F(SaveHostileFileTest, StoredNumbersAreClampedIntoTheirRangeAtLoad) {
    // The last passed level is limited to the number of level files. At least two are needed,
    // because the last case stores 2 and expects it unchanged.
    const int shipped = DataManager::CountLevelFilesAt(DataManager::DefaultLevelPath);
    ASSERT_GT(shipped, 1);
    struct Case {
        const char* members;
        // Expected values in the order of the checks below; `members` is the inside of the save's
        // JSON object.
        int coins, rotate, score, best, passed, played, spawns;
    };
    // The first two cases mix values past either end; the third is in range. Most fields go to the
    // nearest limit: 2147483648 coins become INT_MAX and a RotateCount of -1 becomes 0.
    // LastPlayLevelId differs: 2147483647 and 0 both become -1, while 3 is kept.
    for (const Case& c : {
             Case{R"("CoinCount":{"value":2147483648},"RotateCount":{"value":-1},"Score":2147483647,)"
                  R"("HighestScore":1e300,"LastPassedLevelId":2147483647,"LastPlayLevelId":2147483647,)"
                  R"("SpawnCount":-5)",
                  INT_MAX, 0, INT_MAX, INT_MAX, shipped, -1, 0},
             Case{
                 R"("CoinCount":{"value":-1e300},"RotateCount":{"value":18446744073709551615},"Score":-3,)"
                 R"("HighestScore":-2147483648,"LastPassedLevelId":-7,"LastPlayLevelId":0,"SpawnCount":1e12)",
                 0, INT_MAX, 0, 0, 0, -1, Save::MaxSpawnCount},
             Case{R"("CoinCount":{"value":12},"LastPassedLevelId":2,"LastPlayLevelId":3)", 12, 0, 0, 0, 2, 3,
                  0},
         }) {
        SCOPED_TRACE(c.members);
        WriteData("save.Ornath", std::string("{") + c.members + "}");
        Restart();
        const Save& save = Manager().Save();
        EXPECT_EQ(save.CoinCount().Value(), c.coins);
        EXPECT_EQ(save.RotateCount().Value(), c.rotate);
        EXPECT_EQ(save.Score, c.score);
        EXPECT_EQ(save.HighestScore, c.best);
        EXPECT_EQ(save.LastPassedLevelId, c.passed);
        EXPECT_EQ(save.LastPlayLevelId, c.played);
        EXPECT_EQ(save.SpawnCount, c.spawns);
        EXPECT_TRUE(DamagedCopies().empty());
    }
}

TEST_F(SaveHostileFileTest, SavedGoalsAndBlockCountsAreBroughtIntoRange) {
    WriteData(
        "save.Ornath",
        R"({"LastPlayLevelId":1,"LevelData":{"Id":1,"Width":9,"Goals":[)"
        R"({"type":"Star","total":2147483647,"currentCount":-1},{"type":"Ice","total":-4,"currentCount":9},)"
        R"({"type":"Magnet","total":5,"currentCount":2147483647}],)"
        R"("AllBlock":[{"X":1,"Y":1,"Type":"TimerBomb","Life":-2147483648,"CoverLayers":-3}]}})");
    const auto& level = Manager().Save().LevelData;
    ASSERT_TRUE(level);
    ASSERT_EQ(level->Goals.size(), 3u);
    // Star: a count of -1 becomes 0. Kept as it was, 2147483647 - (-1) would overflow when the
    // remaining count is worked out.
    EXPECT_EQ(level->Goals[0].CurrentCount, 0);
    EXPECT_EQ(level->Goals[0].RemainingCount(), INT_MAX);
    // Ice: the total of -4 is raised to 0, and the count of 9 is limited to that corrected total.
    EXPECT_EQ(level->Goals[1].Total, 0);
    EXPECT_EQ(level->Goals[1].CurrentCount, 0);
    EXPECT_EQ(level->Goals[2].CurrentCount, 5);
    ASSERT_EQ(level->AllBlock.size(), 1u);
    EXPECT_EQ(level->AllBlock[0].Life, 0);
    EXPECT_EQ(level->AllBlock[0].CoverLayers, 0);
}

TEST_F(SaveHostileFileTest, CountersStopAtTheirLargestValueAndNeverGoNegative) {
    WriteData("save.Ornath",
              R"({"CoinCount":{"value":2147483600},"RotateCount":{"value":3},"Score":2147483640,)"
              R"("HighestScore":2147483640})");
    SaveManager& m = Manager();
    // 2147483600 + 1000 is 953 past INT_MAX, so the sum must stop there rather than wrap to a
    // negative balance.
    m.GetCoin(1000);
    EXPECT_EQ(m.Save().CoinCount().Value(), INT_MAX);
    Tovric::InventorySystem::CoinItemSO coins("Coins", "", "coin");
    coins.Add(INT_MAX);
    EXPECT_EQ(m.Save().CoinCount().Value(), INT_MAX);
    EXPECT_TRUE(m.UseCoin(INT_MAX));
    EXPECT_EQ(m.Save().CoinCount().Value(), 0);
    m.GetReward(RewardType::Rotate, INT_MAX);
    m.GetReward(RewardType::Rotate, INT_MAX);
    EXPECT_EQ(m.Save().RotateCount().Value(), INT_MAX);
    // The file holds no refresh count; using INT_MAX of them must stop at 0 rather than go
    // negative.
    m.UseReward(RewardType::Refresh, INT_MAX);
    EXPECT_EQ(m.Save().RefreshCount().Value(), 0);
    // The score starts 7 below INT_MAX, so adding 100 would wrap. The best score has to stop at
    // the same value.
    m.GetScore(36);  // 36 points and a bonus of 64, past the end of the range
    EXPECT_EQ(m.Save().Score, INT_MAX);
    EXPECT_EQ(m.Save().HighestScore, INT_MAX);
    m.GetScore(36);
    EXPECT_EQ(m.Save().Score, INT_MAX);
    Restart();
    EXPECT_EQ(Manager().Save().Score, INT_MAX) << "the saved score is the largest, not a wrapped one";
    EXPECT_EQ(Manager().Save().RotateCount().Value(), INT_MAX);
}

TEST_F(SaveHostileFileTest, ThePlayerIsToldOnceWhenProgressCannotBeSaved) {
    MakeOverlay();
    SaveManager& m = Manager();
    m.GetCoin(1);
    EXPECT_TRUE(Tips().empty());
    {
        // Writes fail partway while this object lives, which is until the closing brace. Two
        // failed saves in that time give one tip.
        engine::ScopedWriteFault full(engine::WriteFault::PartialWrite);
        m.GetCoin(1);
        m.GetCoin(1);
    }
    EXPECT_EQ(Tips(), std::vector<std::string>{"Progress cannot be saved"});
    // A second fault in the same run, lasting to the end of the test, adds no further tip.
    engine::ScopedWriteFault full(engine::WriteFault::PartialWrite);
    m.GetCoin(1);
    EXPECT_EQ(Tips().size(), 1u) << "once a run";
}

TEST_F(SaveHostileFileTest, ASaveThatCannotBeMovedAsideIsToldOnceTheTipsOverlayExists) {
    // A folder in the save's place cannot be read or moved aside: writes are off for the run.
    std::filesystem::create_directory(DataFile("save.Ornath"));
    // The failure happens while no overlay exists to show it, so the message has to be held until
    // later.
    Manager().GetCoin(1);
    EXPECT_TRUE(Manager().AreWritesBlocked());
    MakeOverlay();
    // Creating the overlay does not show the message by itself; it appears with the next engine
    // step.
    EXPECT_TRUE(Tips().empty());
    Engine().Step(1.0 / 60);
    EXPECT_EQ(Tips(), std::vector<std::string>{"Progress cannot be saved"});
    Manager().GetCoin(1);
    Engine().Step(1.0 / 60);
    EXPECT_EQ(Tips().size(), 1u);
}
