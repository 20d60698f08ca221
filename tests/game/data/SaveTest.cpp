/*
 * These tests check the save record on its own, without a manager or a file: its JSON text, how it
 * reads text that is incomplete or wrong, and how one record replaces another. A fixed text pins
 * the form of the default record, and a filled record is sent through text and back. Reading has
 * two outcomes: text that is no JSON object is refused as a whole, while a bad member inside an
 * object is replaced by its default or dropped.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/Save.h"
#include "engine/util/Json.h"

using namespace Ornath::Data;

namespace {

// The order of the members and the spacing count too, because the comparison is on the whole text.
// The empty claims list does not appear, since it is not written.
constexpr const char* kDefaultRecord =
    R"({"IsSudokuTutorialFinished":false,"LastGotDailyFreeCoinsTime":"","IsBoughtRemoveAds":false,)"
    R"("DailyLoginGifts":[false,false,false,false,false,false,false],"LastGetDailyGiftTime":"",)"
    R"("LastFreeDrawTime":"","CoinCount":{"value":0},"RefreshCount":{"value":0},"RotateCount":{"value":0},)"
    R"("Credits":{"value":0},"LastPlayLevelId":1,"LastPassedLevelId":0,"LevelData":null,)"
    R"("RemainingPuzzlesInLevelMode":[],"IsSudokuNewGame":true,"Score":0,"HighestScore":0,)"
    R"("RemainingBlocksInSudokuMode":[],"RemainingPuzzlesInSudokuMode":[],"IsSoundEffectOn":true,)"
    R"("IsMusicOn":true,"SpawnCount":0})";

// A record with every member away from its default.
void Fill(Save& s) {
    s.IsSudokuTutorialFinished = true;
    s.LastGotDailyFreeCoinsTime = "2024-03-09 08:15:00";
    s.IsBoughtRemoveAds = true;
    s.DailyLoginGifts = {true, true, true, false, false, false, false};
    s.LastGetDailyGiftTime = "2024-03-09 09:00:00";
    s.LastFreeDrawTime = "2024-03-08 21:30:05";
    s.CoinCount().SetValue(120, false);
    s.RefreshCount().SetValue(3, false);
    s.RotateCount().SetValue(4, false);
    s.Credits().SetValue(5, false);
    s.LastPlayLevelId = 6;
    s.LastPassedLevelId = 5;
    auto level = std::make_shared<Level>();
    level->Id = 6;
    level->Tip = "tip";
    level->Width = 9;
    // A total of 3 with 1 already reached gives the RemainingCount of 2 that the file form test
    // expects.
    level->Goals.push_back({GoalType::Star, CoverType::None, 3, 1, BlockColor::None, BlockColor::None});
    level->BlockColors = {BlockColor::Red, BlockColor::Blue};
    level->AllBlock = {{0, 0, BlockType::Star, BlockColor::None, CoverType::None, 0, 0},
                       {2, 7, BlockType::TimerBomb, BlockColor::None, CoverType::Ice, 1, 4}};
    s.LevelData = level;
    PuzzleData piece{4, 1, 0, {{0, 0, BlockType::Normal, BlockColor::None, CoverType::None, 0, 0}}};
    // The gap between two pieces shows whether an empty slot survives the round trip in its place.
    s.RemainingPuzzlesInLevelMode = {piece, std::nullopt, piece};
    s.IsSudokuNewGame = false;
    s.Score = 77;
    s.HighestScore = 900;
    s.RemainingBlocksInSudokuMode = {{8, 8, BlockType::Normal, BlockColor::None, CoverType::None, 0, 0}};
    s.RemainingPuzzlesInSudokuMode = {std::nullopt, piece, std::nullopt};
    s.IsSoundEffectOn = false;
    s.IsMusicOn = false;
    s.SpawnCount = 7;
}

}  // namespace

TEST(SaveRecordTest, DefaultRecordHasTheFileFormExactly) {
    EXPECT_EQ(Save().ToJson(), kDefaultRecord);
}

TEST(SaveRecordTest, AFullRecordRoundTripsAndWritesStably) {
    Save original;
    Fill(original);
    const std::string text = original.ToJson();
    EXPECT_EQ(original.ToJson(), text);  // writing does not change the record
    Save read;
    ASSERT_TRUE(read.PopulateFromJson(text));
    // Comparing the text covers the members that are written in one step; the checks below look at
    // the values in memory.
    EXPECT_EQ(read.ToJson(), text);
    EXPECT_EQ(read.CoinCount().Value(), 120);
    ASSERT_TRUE(read.LevelData);
    // Compares the levels themselves, since the two records hold different pointers.
    EXPECT_EQ(*read.LevelData, *original.LevelData);
    EXPECT_EQ(read.RemainingPuzzlesInLevelMode, original.RemainingPuzzlesInLevelMode);
    EXPECT_EQ(read.RemainingPuzzlesInSudokuMode, original.RemainingPuzzlesInSudokuMode);
}

// The file counts rows from the opposite end: the written Y is Width - 1 - Y. With width 9, row 0
// becomes 8 and row 7 becomes 1. The turn must be made on a copy, or each write would flip the
// level in play.
TEST(SaveRecordTest, TheFileHoldsLevelRowsFromTheTopWithoutTurningTheLiveRecord) {
    Save s;
    Fill(s);
    const auto doc = engine::json::Parse(s.ToJson());
    const auto& blocks = (*doc)["LevelData"]["AllBlock"];
    EXPECT_EQ(blocks[0]["Y"], 8);
    EXPECT_EQ(blocks[1]["Y"], 1);
    EXPECT_EQ(s.LevelData->AllBlock[0].Y, 0);
    EXPECT_EQ(s.LevelData->AllBlock[1].Y, 7);
    EXPECT_EQ((*doc)["LevelData"]["Goals"][0]["RemainingCount"], 2);
    EXPECT_EQ((*doc)["RemainingPuzzlesInSudokuMode"][0], nullptr);
    // Block types are written as names, but cover types as numbers.
    EXPECT_EQ((*doc)["LevelData"]["AllBlock"][1]["Type"], "TimerBomb");
    EXPECT_EQ((*doc)["LevelData"]["AllBlock"][1]["CoverType"], 1);
}

// One bad member must not cost the player the others. Text in place of a number, null, text in
// place of a flag, 4.5 for a whole number and 7 for a level each fall back alone, while
// RotateCount and HighestScore are read.
TEST(SaveRecordTest, MissingNullOrMistypedMembersKeepTheirDefaults) {
    Save s;
    ASSERT_TRUE(s.PopulateFromJson(
        R"({"CoinCount":{"value":"lots"},"RotateCount":{"value":9},"Score":null,"IsMusicOn":"no",)"
        R"("LastPlayLevelId":4.5,"HighestScore":300,"LevelData":7,"RemainingPuzzlesInSudokuMode":[5,null,{"Id":2}],)"
        R"("UnknownKey":1})"));
    EXPECT_EQ(s.CoinCount().Value(), 0);
    EXPECT_EQ(s.RotateCount().Value(), 9);
    EXPECT_EQ(s.Score, 0);
    EXPECT_TRUE(s.IsMusicOn);
    EXPECT_EQ(s.LastPlayLevelId, 1);
    EXPECT_EQ(s.HighestScore, 300);
    EXPECT_FALSE(s.LevelData);
    ASSERT_EQ(s.RemainingPuzzlesInSudokuMode.size(), 3u);  // slots keep their places
    // The 5 is no piece, so its slot is empty and the piece with id 2 stays third.
    EXPECT_FALSE(s.RemainingPuzzlesInSudokuMode[0]);
    EXPECT_EQ(s.RemainingPuzzlesInSudokuMode[2]->Id, 2);
    EXPECT_EQ(s.DailyLoginGifts.size(), 7u);
}

// Nine gift marks are cut to seven. Of the five blocks, the repeat of 0,0 and those at X 9 and Y
// -1 are dropped, which leaves 0,0 and 8,8.
TEST(SaveRecordTest, StoredValuesAreCheckedBeforeUse) {
    Save s;
    ASSERT_TRUE(s.PopulateFromJson(
        R"({"DailyLoginGifts":[true,true,true,true,true,true,true,true,true],)"
        R"("RemainingBlocksInSudokuMode":[{"X":0,"Y":0},{"X":0,"Y":0},{"X":9,"Y":1},{"X":3,"Y":-1},{"X":8,"Y":8}],)"
        R"("LevelData":{"Id":3,"Width":8,"AllBlock":[{"X":0,"Y":0},{"X":8,"Y":0},{"X":1,"Y":7}]}})"));
    EXPECT_EQ(s.DailyLoginGifts, std::vector<bool>(7, true));
    ASSERT_EQ(s.RemainingBlocksInSudokuMode.size(), 2u);
    EXPECT_EQ(s.RemainingBlocksInSudokuMode[1].X, 8);
    ASSERT_TRUE(s.LevelData);
    // With width 8 the last valid column is 7, so the block at X 8 goes. File row 0 becomes 8 - 1
    // - 0 = 7.
    ASSERT_EQ(s.LevelData->AllBlock.size(), 2u);
    EXPECT_EQ(s.LevelData->AllBlock[0].Y, 7);  // turned to board rows
    EXPECT_EQ(s.LevelData->AllBlock[1].Y, 0);

    // A list that is too short is filled up with false, so code that uses seven days finds them
    // all.
    Save shortGifts;
    ASSERT_TRUE(shortGifts.PopulateFromJson(R"({"DailyLoginGifts":[true],"LevelData":{"Width":0}})"));
    EXPECT_EQ(shortGifts.DailyLoginGifts,
              (std::vector<bool>{true, false, false, false, false, false, false}));
    EXPECT_FALSE(shortGifts.LevelData);  // a level the board cannot show is dropped
}

TEST(SaveRecordTest, NotARecordLeavesItUnchanged) {
    // Two of these texts are valid JSON, an array and a string, but a record must be an object.
    // The score of 5 is not the default, so a reset on failure would be seen.
    for (const char* bad : {"", "{", "[1,2]", "\"text\"", "{\"CoinCount\":", "\x01\x02"}) {
        Save s;
        s.Score = 5;
        EXPECT_FALSE(s.PopulateFromJson(bad)) << bad;
        EXPECT_EQ(s.Score, 5);
    }
}

// Listeners are attached to the counter objects, so replacing a record must put new values into
// the existing counters and not swap the objects. The address check proves this, and raised stays
// 0 although the coins go from 0 to 120.
TEST(SaveRecordTest, ReplacingKeepsTheCountersAndTheirListenersQuiet) {
    Save live;
    int raised = 0;
    live.CoinCount().AddListener([&](int) { ++raised; });
    auto* holder = &live.CoinCount();
    Save fresh;
    Fill(fresh);
    live.ReplaceWith(std::move(fresh));
    EXPECT_EQ(&live.CoinCount(), holder);
    EXPECT_EQ(live.CoinCount().Value(), 120);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(live.Score, 77);
}
