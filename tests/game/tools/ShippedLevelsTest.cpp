/*
 * Judges the levels in Data/FilterLevels as a set. SetUp runs the level checker over the folder,
 * reports its problems as failures and parses the counted levels into a list, which the tests then
 * measure for number, variety, the first lessons and the rise in difficulty from page to page. The
 * order of that list matters, since pages and "first levels" are taken from it by position.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/TestPaths.h"
#include "engine/resources/Resources.h"
#include "engine/util/Json.h"
#include "gameplay/Level.h"
#include "tools/level_checker/LevelChecker.h"
#include "tools/level_checker/LevelRules.h"

using namespace Ornath::Data;
using Ornath::Tools::LevelChecker;
using Ornath::Tools::LevelRules;

namespace {

// What the level list promises the player: its pages are full, and the set shows everything the board
// can do. The checker proves each level sound; this proves the set as a whole.
class ShippedLevelsTest : public ::testing::Test {
protected:
    static constexpr int LevelsPerPage = 12;

    void SetUp() override {
        const std::filesystem::path folder = engine::TestAssetsDir() / "Data/FilterLevels";
        const LevelChecker::Report report = LevelChecker::CheckFolder(folder);
        // Does not stop the set-up, so all problems are listed in one run. The ASSERTs further
        // down do stop it, and the test body is then skipped.
        for (const auto& p : report.Problems) ADD_FAILURE() << p.ToString();
        for (int id = 1; id <= report.LevelCount; ++id) {
            const auto text = engine::Resources::LoadText("Data/FilterLevels/Level_" + std::to_string(id));
            ASSERT_TRUE(text) << id;
            const auto doc = engine::json::Parse(*text);
            ASSERT_TRUE(doc) << id;
            levels.push_back(*Level::FromJson(*doc));
        }
    }

    // In level order and counted from zero: level 1 is levels[0], and page 2 starts at levels[12].
    std::vector<Level> levels;
};

}  // namespace

TEST_F(ShippedLevelsTest, FillFivePagesOfTheLevelList) {
    // Five pages of 12 make 60 levels; more are allowed.
    EXPECT_GE(levels.size(), 5u * LevelsPerPage);
}

TEST_F(ShippedLevelsTest, UseEveryBlockCoverGoalAndBoardWidth) {
    std::set<BlockType> blocks;
    std::set<int> iceLayers, widths;
    std::set<GoalType> goals;
    bool iceOverSpecial = false, twoColourGoals = false;
    for (const Level& level : levels) {
        widths.insert(level.Width);
        int colourGoals = 0;
        for (const Goal& g : level.Goals) {
            goals.insert(g.Type);
            // The comparison adds 0 or 1, which counts the colour goals of this one level. Two
            // such goals in different levels do not make a twoColourGoals level.
            colourGoals += g.Type == GoalType::ColorChange;
        }
        twoColourGoals |= colourGoals >= 2;
        for (const BlockData& b : level.AllBlock) {
            blocks.insert(b.Type);
            if (b.CoverType == CoverType::Ice) {
                iceLayers.insert(b.CoverLayers);
                iceOverSpecial |= b.Type != BlockType::Normal;
            }
        }
    }
    for (BlockType t : {BlockType::Normal, BlockType::Star, BlockType::Magnet, BlockType::ColorChange,
                        BlockType::TimerBomb}) {
        EXPECT_TRUE(blocks.count(t)) << "block type " << static_cast<int>(t);
        // Ties this list to the checker's rules: a type demanded here must be one that the checker
        // lets through.
        EXPECT_TRUE(LevelRules::IsPlayableBlockType(t));
    }
    for (GoalType t :
         {GoalType::Star, GoalType::Magnet, GoalType::ColorChange, GoalType::Ice, GoalType::TimerBomb}) {
        EXPECT_TRUE(goals.count(t)) << "goal type " << static_cast<int>(t);
    }
    // An exact comparison, unlike the checks above that ask for presence: a third ice thickness
    // would fail here, and so would a board of another width below.
    EXPECT_EQ(iceLayers, (std::set<int>{1, 2}));
    EXPECT_TRUE(iceOverSpecial);
    EXPECT_TRUE(twoColourGoals);
    EXPECT_EQ(widths, (std::set<int>{8, 9, 10}));
}

// The first levels introduce one kind of goal each before any level asks for two.
TEST_F(ShippedLevelsTest, FirstLevelsTeachOneGoalAtATime) {
    // Guards the indexing below, which would otherwise run past the end of a short list.
    ASSERT_GE(levels.size(), 5u);
    std::set<GoalType> taught;
    for (size_t i = 0; i < 5; ++i) {
        ASSERT_EQ(levels[i].Goals.size(), 1u) << "level " << i + 1;
        taught.insert(levels[i].Goals[0].Type);
    }
    // Five levels with one goal each and five different types in the set: no type is taught twice.
    EXPECT_EQ(taught.size(), 5u);
}

// Each page asks for more than the one before: more to collect and a more crowded start.
TEST_F(ShippedLevelsTest, EveryPageAsksForMoreThanTheLast) {
    // Starting from zero, the first page merely has to ask for something.
    int previousGoals = 0;
    size_t previousBlocks = 0;
    // Takes full pages only. With 65 levels the last round starts at 48, because 60 + 12 exceeds
    // 65, so a partly filled page is not compared with a full one.
    for (size_t first = 0; first + LevelsPerPage <= levels.size(); first += LevelsPerPage) {
        int goals = 0;
        size_t blocks = 0;
        for (size_t i = first; i < first + LevelsPerPage; ++i) {
            for (const Goal& g : levels[i].Goals) goals += g.Total;
            blocks += levels[i].AllBlock.size();
        }
        EXPECT_GT(goals, previousGoals) << "page " << first / LevelsPerPage + 1;
        EXPECT_GT(blocks, previousBlocks) << "page " << first / LevelsPerPage + 1;
        previousGoals = goals;
        previousBlocks = blocks;
    }
}
