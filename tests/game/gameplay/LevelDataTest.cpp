/*
 * Checks how level records are read from JSON, written back and flipped between file rows and
 * board rows, and how DataManager loads, counts and hands out levels. Record tests build a Level
 * from inline text, while loading tests go through the DataManager singleton, whose folder, loaded
 * list and events are shared state. A test picks its folder and adds its listeners before it
 * loads, because progress is reported during the load. Two fixture folders supply good and damaged
 * files, and the last test loads without choosing a folder.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "../GameTestFixture.h"
#include "engine/util/Json.h"
#include "gameplay/DataManager.h"

using namespace Ornath::Data;

namespace {

class LevelDataTest : public GameTestFixture {
protected:
    DataManager& Data() { return DataManager::Instance(); }
    // Moves the resource root as well as the folder, since the folder is looked up under the root.
    // Call it before the first count, load or request of a test.
    void UseFixtureLevels(const char* folder = "Data/FilterLevels") {
        engine::Resources::SetRoot(Fixtures());
        Data().levelPath = folder;
    }
};

// Both results are dereferenced unchecked, so the text must parse and make a valid level. Bad
// input is tested through LoadLevel, which reports failure instead.
Level FromText(const char* text) {
    return *Level::FromJson(*engine::json::Parse(text));
}

}  // namespace

TEST(GoalTest, RemainingAndFinished) {
    struct Case {
        int total, current, remaining;
        bool finished;
    };
    // Remaining is total minus current without clamping: 5 - 6 gives -1 and still counts as
    // finished. A goal with a total of 0 is finished from the start.
    for (const Case& c : {Case{5, 0, 5, false}, Case{5, 4, 1, false}, Case{5, 5, 0, true},
                          Case{5, 6, -1, true}, Case{0, 0, 0, true}}) {
        Goal g;
        g.Total = c.total;
        g.CurrentCount = c.current;
        EXPECT_EQ(g.RemainingCount(), c.remaining);
        EXPECT_EQ(g.IsFinished(), c.finished);
    }
}

TEST(LevelRecordTest, EnumerationsReadByNameOrNumberAndWriteAsTheFormatSays) {
    // The input mixes names, numbers and a lower-case "ice" on purpose. The 99 in RandomTypes
    // matches no value and is dropped, leaving one entry.
    const Level level = FromText(R"({"Id":7,"Width":8,"Goals":[{"type":"ColorChange","blockColor":2,
        "coverType":"ice","total":4}], "BlockColors":[1,"Green"], "RandomTypes":[4, 99],
        "AllBlock":[{"X":1,"Y":2,"Type":3,"RandomColor":"Red","CoverType":"Ice","CoverLayers":2,"Life":1}]})");
    ASSERT_EQ(level.Goals.size(), 1u);
    EXPECT_EQ(level.Goals[0].Type, GoalType::ColorChange);
    EXPECT_EQ(level.Goals[0].BlockColor, BlockColor::Blue);
    EXPECT_EQ(level.Goals[0].CoverType, CoverType::Ice);
    EXPECT_EQ(level.BlockColors, (std::vector<BlockColor>{BlockColor::Red, BlockColor::Green}));
    EXPECT_EQ(level.RandomTypes, (std::vector<RandomType>{RandomType::Magnet}));
    // The block's 3 and the 4 in RandomTypes both mean Magnet, because BlockType and RandomType
    // are numbered separately.
    EXPECT_EQ(level.AllBlock[0], (BlockData{1, 2, BlockType::Magnet, BlockColor::Red, CoverType::Ice, 2, 1}));
    EXPECT_FALSE(level.Tip.has_value());

    const std::string text = level.ToJson().dump();
    // The exact text fixes the key order and the form of each enumeration: a goal's cover is
    // written as "Ice" but a block's as 1, and the two lists hold numbers. IsFinished and
    // RemainingCount are computed when writing, here 4 - 0 = 4.
    EXPECT_EQ(
        text,
        R"({"Id":7,"Tip":null,"Width":8,"IsBoss":false,"IsGuide":false,"GuidePos":0,"correctTag":0,)"
        R"("Goals":[{"type":"ColorChange","coverType":"Ice","total":4,"currentCount":0,"blockColor":"Blue",)"
        R"("paintColor":"None","IsFinished":false,"RemainingCount":4}],"RandomTypes":[4],"BlockColors":[1,3],)"
        R"("AllBlock":[{"X":1,"Y":2,"Type":"Magnet","RandomColor":"Red","CoverType":1,"CoverLayers":2,"Life":1}]})");
    EXPECT_EQ(FromText(text.c_str()), level);
}

TEST(LevelRecordTest, RowFlipTurnsFileRowsIntoBoardRowsAndBack) {
    Level level = FromText(R"({"Width":9,"AllBlock":[{"X":0,"Y":0},{"X":3,"Y":8},{"X":5,"Y":4}]})");
    const Level original = level;
    // A row becomes Width - 1 - Y, so with width 9 row 0 turns into 8, 8 into 0, and 4 stays. The
    // same call therefore also undoes the flip.
    DataManager::ConvertMinusYToPlusYAxis(level);
    EXPECT_EQ(level.AllBlock[0].Y, 8);
    EXPECT_EQ(level.AllBlock[1].Y, 0);
    EXPECT_EQ(level.AllBlock[2].Y, 4);
    DataManager::ConvertMinusYToPlusYAxis(level);
    EXPECT_EQ(level, original);
    DataManager::ConvertMinusYToPlusYAxis(nullptr);  // nothing to do, and no crash
}

TEST_F(LevelDataTest, CountingStopsAtTheFirstGapAndProgressIsReported) {
    UseFixtureLevels();
    EXPECT_EQ(Data().CountLevelFiles(), 3);
    std::vector<std::pair<float, bool>> progress;
    int loaded = 0;
    Data().OnLevelDataLoading.Add([&](float p, bool done) { progress.emplace_back(p, done); });
    Data().OnLevelDataLoaded.Add([&] { ++loaded; });
    Data().LoadAllLevels();
    EXPECT_EQ(Data().LoadedLevelCount(), 3);
    ASSERT_EQ(progress.size(), 3u);
    // After each of the three files the share done is reported as 1/3, 2/3 and 1, with the flag
    // set only on the last.
    EXPECT_FLOAT_EQ(progress[0].first, 1.f / 3);
    EXPECT_FALSE(progress[0].second);
    EXPECT_FLOAT_EQ(progress[1].first, 2.f / 3);
    EXPECT_FALSE(progress[1].second);
    EXPECT_FLOAT_EQ(progress[2].first, 1.f);
    EXPECT_TRUE(progress[2].second);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(Data().Levels()[0].AllBlock[0].Y, 8);  // kept in board orientation
}

TEST_F(LevelDataTest, EveryRequestGetsAFreshIndependentCopy) {
    UseFixtureLevels();
    std::optional<Level> a, b;
    ASSERT_TRUE(Data().TryGetLevelData(2, a));
    ASSERT_TRUE(Data().TryGetLevelData(2, b));
    EXPECT_EQ(*a, *b);
    // Changing one copy must not reach the other, or a level in play would alter the next request
    // for it.
    a->Goals[0].CurrentCount = 9;
    EXPECT_EQ(b->Goals[0].CurrentCount, 0);
    EXPECT_EQ(a->AllBlock[0].Y, 8);  // board rows

    std::vector<SerializedChessBoardGrid> cells;
    // Starts at a value no level has, so the 9 and later the 0 must have been written by the
    // calls.
    int width = -5;
    ASSERT_TRUE(Data().TryGetLevelBlocksData(2, cells, width));
    EXPECT_EQ(width, 9);
    EXPECT_EQ(cells[0].Position, (Vector2Int{0, 0}));  // file rows
    // There is no level 4. A failed request empties the outputs, so the cells of level 2 do not
    // linger.
    EXPECT_FALSE(Data().TryGetLevelBlocksData(4, cells, width));
    EXPECT_TRUE(cells.empty());
    EXPECT_EQ(width, 0);
    std::vector<Goal> goals;
    EXPECT_TRUE(Data().TryGetLevelGoalsData(1, goals));
    EXPECT_EQ(goals.size(), 1u);
    EXPECT_EQ(DataManager::LevelIdToIndex(1), 0);
    EXPECT_EQ(DataManager::LevelIndexToId(0), 1);
}

TEST_F(LevelDataTest, DamagedLevelFilesLoadWithoutACrash) {
    UseFixtureLevels("BadLevels");
    std::optional<Level> level;
    EXPECT_FALSE(Data().LoadLevel(1, level));  // cut-off JSON
    EXPECT_FALSE(level.has_value());
    EXPECT_FALSE(Data().LoadLevel(2, level));  // width 0
    EXPECT_FALSE(Data().LoadLevel(4, level));  // wider than the board allows
    EXPECT_FALSE(Data().LoadLevel(5, level));  // not an object
    // Single bad blocks do not fail the level: they are left out with a log message and the rest
    // keep their order.
    ASSERT_TRUE(Data().LoadLevel(3, level));   // blocks off the board or doubled are dropped
    std::vector<std::pair<int, int>> kept;
    for (const auto& b : level->AllBlock) kept.emplace_back(b.X, b.Y);
    EXPECT_EQ(kept, (std::vector<std::pair<int, int>>{{0, 0}, {4, 4}}));
    EXPECT_TRUE(Logged("outside the 9-wide board"));
    EXPECT_TRUE(Logged("a second block"));

    int loaded = 0;
    Data().OnLevelDataLoaded.Add([&] { ++loaded; });
    Data().LoadAllLevels();  // level 1 is bad: the list is empty, but the load still ends
    EXPECT_EQ(Data().LoadedLevelCount(), 0);
    EXPECT_EQ(loaded, 1);
}

TEST_F(LevelDataTest, ShippedLevelsCoverEveryGoalTypeAndBoardSize) {
    Data().LoadAllLevels();
    ASSERT_GE(Data().LoadedLevelCount(), 5);
    std::set<GoalType> goals;
    std::set<int> widths;
    bool colourChange = false, bomb = false;
    for (const Level& level : Data().Levels()) {
        widths.insert(level.Width);
        for (const Goal& g : level.Goals) goals.insert(g.Type);
        for (const BlockData& b : level.AllBlock) {
            if (b.Type == BlockType::ColorChange) {
                colourChange = true;
                // A level with a ColorChange block must also list the colours it plays with.
                EXPECT_FALSE(level.BlockColors.empty()) << "level " << level.Id;
            }
            bomb |= b.Type == BlockType::TimerBomb;
        }
    }
    for (GoalType t :
         {GoalType::Star, GoalType::Magnet, GoalType::ColorChange, GoalType::Ice, GoalType::TimerBomb}) {
        EXPECT_TRUE(goals.count(t)) << static_cast<int>(t);
    }
    // Each width has to occur in at least one level.
    EXPECT_TRUE(widths.count(8) && widths.count(9) && widths.count(10));
    EXPECT_TRUE(colourChange);
    EXPECT_TRUE(bomb);
}
