// Shipped and downloaded configuration that is damaged: deep nesting and huge elements are refused or
// reported in a few words, and the reader's usual fallback takes over; nothing crashes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "../GameTestFixture.h"
#include "gameplay/DataManager.h"
#include "gameplay/SpawnRulesSO.h"
#include "gameplay/TutorialSystem.h"
#include "screens/RandomRewardTableSO.h"
#include "services/RewardPointsJson.h"
#include "support/HostileJson.h"

using engine::hostile::kDeepNesting;
using engine::hostile::NestedArrays;
using Tovric::GameEvent::Impls::RandomRewardTableSO;

namespace {

// Built once and shared, because several cases in both nesting tests insert the same long text.
const std::string& Deep() {
    static const std::string deep = NestedArrays(kDeepNesting);
    return deep;
}

class HostileConfigTest : public GameTestFixture {
protected:
    // A resource folder holding one level file.
    void UseLevelFile(const std::string& text) {
        const std::filesystem::path folder = DataFile("assets") / "Data" / "FilterLevels";
        // The folders have to exist first, as opening the output file does not create them.
        std::filesystem::create_directories(folder);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything reads it. Binary mode keeps the bytes as given.
        std::ofstream(folder / "Level_1.json", std::ios::binary) << text;
        engine::Resources::SetRoot(DataFile("assets"));
    }
};

}  // namespace

TEST_F(HostileConfigTest, ALevelFileNestedTooDeeplyIsRefused) {
    // The nesting sits once directly in a list of the level and once inside a field of a goal, so
    // the depth limit must hold wherever it is exceeded.
    for (const std::string& text :
         {R"({"Id":1,"Width":9,"RandomTypes":)" + Deep() + "}",
          R"({"Id":1,"Width":9,"Goals":[{"type":"Star","total":)" + Deep() + "}]}"}) {
        UseLevelFile(text);
        std::optional<Ornath::Data::Level> level;
        EXPECT_FALSE(DataManager::Instance().LoadLevel(1, level));
        EXPECT_TRUE(Logged("Data/FilterLevels/Level_1: nested deeper than 64 levels; the level is not used"));
        // Loading all levels must refuse the file in the same way and leave nothing behind in the
        // cache.
        DataManager::Instance().LoadAllLevels();
        EXPECT_EQ(DataManager::Instance().LoadedLevelCount(), 0);
    }
}

TEST_F(HostileConfigTest, ALevelFileWithEndlessListsIsCutToWhatALevelHolds) {
    using engine::hostile::RepeatedList;
    // Four lists with 100000 entries each. The text is valid and shallow, so the depth limit does
    // not apply and the level still loads, with shortened lists.
    UseLevelFile(R"({"Id":1,"Width":9,"Goals":)" + RepeatedList(100000, R"({"type":"Star","total":1})") +
                 R"(,"BlockColors":)" + RepeatedList(100000, "1") + R"(,"RandomTypes":)" +
                 RepeatedList(100000, "0") + R"(,"AllBlock":)" +
                 RepeatedList(100000, R"({"X":0,"Y":0,"Type":"Normal"})") + "}");
    std::optional<Ornath::Data::Level> level;
    ASSERT_TRUE(DataManager::Instance().LoadLevel(1, level));
    EXPECT_EQ(level->Goals.size(), Ornath::Data::Level::MaxListEntries);
    EXPECT_EQ(level->BlockColors.size(), Ornath::Data::Level::MaxListEntries);
    EXPECT_EQ(level->RandomTypes.size(), Ornath::Data::Level::MaxListEntries);
    // All the blocks name cell (0, 0). The first is kept and 99 are reported as duplicates, so 100
    // entries were looked at and not 100000.
    EXPECT_EQ(level->AllBlock.size(), 1u);
    EXPECT_TRUE(Logged("99 blocks on cells already taken (the first at (0, 0))"));
}

TEST_F(HostileConfigTest, ConfigReadersRefuseDeepDocumentsAndNameHugeElementsBriefly) {
    const std::string huge(1000000, 'x');
    struct Case {
        const char* name;
        // Gives the readers a common shape, although three return an error text and the take table
        // only success or failure.
        std::function<std::string(const std::string&)> parse;  // the error, empty when it read
        // The second text holds one element of a million characters. It is left empty for the
        // reader that has no such case.
        std::string damagedByDepth, damagedByElement;
    };
    const Case cases[] = {
        {"tutorial",
         [](const std::string& t) {
             auto r = TutorialSystem::Parse(t);
             return r ? std::string() : r.error();
         },
         R"({"_sudokuTutorial":{"Steps":[{"ChessBoardWidth":9,"PreSpawnedGrids":[)" + Deep() + "]}]}}",
         R"({"_sudokuTutorial":{"Steps":[{"ChessBoardWidth":9,"PreSpawnedGrids":[")" + huge + R"("]}]}})"},
        {"spawn rules",
         [](const std::string& t) {
             auto r = SpawnRulesSO::Parse(t);
             return r ? std::string() : r.error();
         },
         R"({"_spawnModeEarly":[)" + Deep() + "]}", R"({"_spawnModeEarly":[")" + huge + R"("]})"},
        {"random rewards",
         [](const std::string& t) {
             auto r = RandomRewardTableSO::Parse(t);
             return r ? std::string() : r.error();
         },
         R"({"_randomGroups":[{"_valueRangeGroups":[)" + Deep() + "]}]}",
         R"({"_randomGroups":[{"_valueRangeGroups":[{"Min":")" + huge + R"("}]}]})"},
        {"take table",
         [](const std::string& t) { return RewardPointsJson::ReadTakeTable(t) ? std::string() : "refused"; },
         "[" + Deep() + "]", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lines of an earlier case must not be measured again. Those from the deep document below
        // stay in the list and are held to the length limit as well.
        logLines.clear();
        EXPECT_FALSE(c.parse(c.damagedByDepth).empty());
        if (c.damagedByElement.empty()) continue;
        // The reader may refuse the huge element or skip it with a log line, so an empty error is
        // accepted. What counts is that neither the error nor a line repeats the element in full.
        const std::string error = c.parse(c.damagedByElement);
        for (const std::string& line : logLines) EXPECT_LT(line.size(), 300u);
        EXPECT_LT(error.size(), 300u);
    }
}
