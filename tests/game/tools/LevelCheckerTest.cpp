/*
 * Checks the level checker from two sides. Broken fixture files, and folders with odd numbering,
 * must give exactly the expected problems, compared by file name and by a fragment of the reason.
 * Folders the checker passes are then loaded through the game's own DataManager, which must agree
 * on the number of levels and keep all blocks and goals. ExpectProblems does the comparing for
 * most of the failure tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/TestPaths.h"
#include "../GameTestFixture.h"
#include "engine/util/Json.h"
#include "gameplay/DataManager.h"
#include "support/HostileJson.h"
#include "support/TempDir.h"
#include "tools/level_checker/LevelChecker.h"

using Ornath::Tools::LevelChecker;
using Ornath::Tools::LevelProblem;
namespace fs = std::filesystem;

namespace {

fs::path LevelFixtures() {
    return engine::TestFixturesDir() / "levels";
}

// The reason is matched as a substring, so a fixture has to pin down the fault but not the full
// wording.
struct Expected {
    std::string file;
    std::string reason;  // a part of the reason that names the fault
};

// Compares position by position, so the order in which the checker reports is part of the
// expectation. On a different count the ASSERT leaves this helper before the loop can index past
// the shorter list; the calling test carries on.
void ExpectProblems(const std::vector<LevelProblem>& got, const std::vector<Expected>& want) {
    // The lambda after << runs only when the assertion fails, and then lists what was really
    // reported.
    ASSERT_EQ(got.size(), want.size()) << [&] {
        std::string all;
        for (const LevelProblem& p : got) all += p.ToString() + "\n";
        return all;
    }();
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(fs::path(got[i].File).filename(), want[i].file) << i;
        EXPECT_NE(got[i].Reason.find(want[i].reason), std::string::npos) << got[i].ToString();
    }
}

}  // namespace

// Each fixture breaks one promise; the checker must name the file and that promise, and nothing else.
TEST(LevelCheckerTest, EachMalformedFileFailsWithItsNameAndReason) {
    const std::vector<Expected> cases = {
        {"not_json.json", "not valid JSON"},
        {"not_an_object.json", "not a JSON object"},
        {"missing_width.json", "\"Width\" is missing"},
        {"total_as_text.json", "goal 1: \"total\" is \"3\", not a whole number"},
        {"unknown_block_type.json", "block 1: \"Type\" value \"Rock\" is not a block type"},
        {"too_wide.json", "width 12 cannot be loaded"},
        {"width_without_scale.json", "width 7 has no board scale"},
        {"block_off_board.json", "block at (9, 3) lies outside the 9-wide board"},
        {"two_blocks_on_one_cell.json", "two blocks at (2, 3)"},
        {"block_type_without_rule.json", "block at (0, 8) is a Dice, which the game neither draws"},
        {"cover_without_rule.json", "block at (0, 8) has cover Bubble"},
        {"ice_without_layers.json", "ice at (0, 8) has 0 layers; ice takes 1 or 2"},
        {"bomb_without_moves.json", "timer bomb at (5, 8) has no moves left (Life 9"},
        {"colour_blocks_without_colours.json", "need a colour list, and BlockColors is empty"},
        {"colour_block_off_the_list.json",
         "block at (5, 8) is Green, which is not among the level's colours"},
        {"colour_goal_off_the_list.json", "goal 2: Green is not among the level's colours"},
        {"colour_goal_without_icon.json", "goal 2: colour Orange has no goal icon"},
        {"colour_without_picture.json", "BlockColors lists Yellow, which has no picture"},
        {"no_goals.json", "no goals"},
        {"zero_total.json", "goal 1: total 0 is not positive"},
        {"goal_already_started.json", "goal 1: currentCount is 2"},
        {"goal_type_not_counted.json", "goal 2: Bubble goals are not counted"},
        {"repeated_goal.json", "goal 2 repeats goal 1"},
        {"more_ice_than_the_board_has.json", "goal 1: needs 5 ice but only 3 blocks carry ice"},
        {"bomb_goal_without_bomb.json", "goal 1: a TimerBomb goal, but no timer bomb on the board"},
        {"full_board.json", "the board is full"},
    };
    for (const Expected& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path file = LevelFixtures() / "malformed" / c.file;
        const std::vector<LevelProblem> problems = LevelChecker::CheckFile(file);
        // A list of one: a second problem reported for the same file fails the case too.
        ExpectProblems(problems, {c});
        // ExpectProblems returns to this loop even after a fatal failure, so the list may be empty
        // here.
        if (!problems.empty()) {
            // rfind with start position 0 can match at the very beginning only, which makes this a
            // "starts with" test: the line has to open with the full path.
            EXPECT_EQ(problems[0].ToString().rfind(file.string() + ": ", 0), 0u);
        }
    }
}

// The folder is judged as the game counts it: from Level_1 up to the first gap, one file per level.
// Made here rather than kept in the tree: the reproducers are megabytes.
TEST(LevelCheckerTest, AFileNestedTooDeeplyOrWithHugeValuesGetsOneShortLine) {
    engine::TempDir dir;
    const fs::path deep = dir.path() / "Level_1.json";
    // The stream is a temporary, closed at the end of the statement, so the file is complete on
    // disk before the checker opens it.
    std::ofstream(deep) << R"({"Id":1,"Width":)" << engine::hostile::NestedArrays(150000)
                        << R"(,"Goals":[]})";
    ExpectProblems(LevelChecker::CheckFile(deep), {{"Level_1.json", "nested deeper than 64 levels"}});

    const fs::path wide = dir.path() / "Level_2.json";
    // With the enclosing object and list, 60 nested arrays make 62 levels, just under the limit of
    // 64. The file therefore gets past the depth check and tests how a value of a million digits
    // is reported.
    std::ofstream(wide) << R"({"Id":2,"Width":")" << std::string(1000000, '9')
                        << R"(","Goals":[],"RandomTypes":[)" << engine::hostile::NestedArrays(60) << "]}";
    const std::vector<LevelProblem> problems = LevelChecker::CheckFile(wide);
    // An empty list would let the loop below pass without checking a single line.
    ASSERT_FALSE(problems.empty());
    for (const LevelProblem& p : problems)
        EXPECT_LT(p.ToString().size(), 300u) << p.ToString().substr(0, 300);
}

TEST(LevelCheckerTest, FolderNumberingFollowsTheGamesCount) {
    // The count stops at the gap: level 3 is missing, so Level_4.json is not counted and the
    // result is 2. Level_2.json still counts despite its wrong Id.
    const LevelChecker::Report report = LevelChecker::CheckFolder(LevelFixtures() / "numbering");
    EXPECT_EQ(report.LevelCount, 2);
    // Numbered levels are reported first, in order of their number, and files that are no level at
    // all come last.
    ExpectProblems(report.Problems, {
                                        {"Level_1.txt", "hidden behind Level_1.json"},
                                        {"Level_2.json", "Id is 5 but the file is level 2"},
                                        {"Level_4.json", "level 3 is missing"},
                                        {"Level_02.json", "not a level file"},
                                        {"notes.md", "not a level file"},
                                    });
}

TEST(LevelCheckerTest, AFolderWithoutLevelsOrNoFolderAtAllFails) {
    engine::TempDir empty;
    LevelChecker::Report report = LevelChecker::CheckFolder(empty.path());
    EXPECT_EQ(report.LevelCount, 0);
    // The problem is filed under Level_1.json although no such file exists: it is the first one
    // the game would look for.
    ExpectProblems(report.Problems, {{"Level_1.json", "the game finds no levels at all"}});

    report = LevelChecker::CheckFolder(empty.path() / "nowhere");
    ExpectProblems(report.Problems, {{"nowhere", "not a folder"}});
}

// A number is accepted in one spelling only. Zero, a leading zero, a minus sign, a lower-case name
// and trailing text give no number. 99999999999 does not fit an int and gives none either, rather
// than a wrapped one. The bare name without an extension is accepted.
TEST(LevelCheckerTest, LevelNumbersAreTheNamesTheGameAsksFor) {
    const std::vector<std::pair<const char*, std::optional<int>>> cases = {
        {"Level_12.json", 12}, {"Level_3.txt", 3},    {"Level_3", 3},
        {"Level_0.json", {}},  {"Level_01.json", {}}, {"Level_-1.json", {}},
        {"level_3.json", {}},  {"Level_3.md", {}},    {"Level_3.json.bak", {}},
        {"Level_.json", {}},   {"Level_3a.json", {}}, {"Level_99999999999.json", {}},
    };
    for (const auto& [name, number] : cases) EXPECT_EQ(LevelChecker::LevelNumberOf(name), number) << name;
}

class LevelCheckerAgreementTest : public GameTestFixture {};

// What the checker passes the game must load as written: nothing refused, nothing dropped, no warning.
// The fixtures use every form the reader accepts (names in any case, numbers, a byte-order mark).
TEST_F(LevelCheckerAgreementTest, LevelsThatPassLoadInTheGameUntouched) {
    for (const fs::path& root :
         {LevelFixtures() / "good", engine::TestAssetsDir() / "Data/FilterLevels"}) {
        SCOPED_TRACE(root.string());
        const LevelChecker::Report report = LevelChecker::CheckFolder(root);
        for (const LevelProblem& p : report.Problems) ADD_FAILURE() << p.ToString();
        // With no levels the loop below would not run and the agreement would hold for nothing.
        ASSERT_GT(report.LevelCount, 0);

        // The resource root becomes the folder itself and levelPath ".", so the game looks for
        // Level_1 directly inside the folder that was just checked.
        engine::Resources::SetRoot(root);
        DataManager& data = DataManager::Instance();
        data.levelPath = ".";
        for (int id = 1; id <= report.LevelCount; ++id) {
            std::optional<Ornath::Data::Level> level;
            ASSERT_TRUE(data.LoadLevel(id, level)) << id;
            const auto text = engine::Resources::LoadText("Level_" + std::to_string(id));
            ASSERT_TRUE(text);
            // The text is parsed a second time as plain JSON to get the sizes as written. If the
            // loader dropped a block it did not accept, the level would hold fewer entries than
            // the document.
            const auto doc = engine::json::Parse(*text);
            EXPECT_EQ(level->AllBlock.size(), (*doc)["AllBlock"].size()) << id;
            EXPECT_EQ(level->Goals.size(), (*doc)["Goals"].size()) << id;
        }
        EXPECT_EQ(data.CountLevelFiles(), report.LevelCount);
        // front() is evaluated only on failure, when there is at least one line; on an empty list
        // it would be undefined.
        EXPECT_TRUE(logLines.empty()) << logLines.front();
    }
}
