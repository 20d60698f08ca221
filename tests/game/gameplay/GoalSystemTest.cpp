/*
 * Checks how collected items count towards the goals of a level and how the same goals steer what
 * is planted on the board. Most tests start level 1, replace its goals and colours in the saved
 * level data and run the goal setup again, then report items through CollectGoal or blocks through
 * the board-count calls. Two separate tallies are involved: the progress stored in each goal,
 * which decides the win, and the number of goal blocks on the board, which decides whether more
 * are needed. Reaching the last goal ends the game through the game manager, so some tests also
 * follow the win sequence.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "FlowTestSupport.h"
#include "data/SaveManager.h"
#include "gameplay/Block.h"
#include "gameplay/GoalSystem.h"

using flowtest::FlowFixture;
using Ornath::Data::BlockColor;
using Ornath::Data::BlockType;
using Ornath::Data::CoverType;
using Ornath::Data::Goal;
using Ornath::Data::GoalType;

namespace {

// The count is left as the Goal type initialises it; the expected results below start from 0.
Goal Wanted(GoalType type, int total, BlockColor color = BlockColor::None) {
    Goal g;
    g.Type = type;
    g.Total = total;
    g.BlockColor = color;
    return g;
}
// What a block reports when it leaves the board.
Goal Collected(GoalType type, BlockColor color = BlockColor::None) {
    Goal g;
    g.Type = type;
    // A report has no target or progress of its own, so both numbers are -1. What is matched
    // against the goals is the type and, for colour goals, the colour.
    g.Total = -1;
    g.CurrentCount = -1;
    g.BlockColor = color;
    return g;
}

class GoalSystemTest : public FlowFixture {
protected:
    GoalSystem& Goals() { return GoalSystem::Instance(); }
    // Level 1 in play with these goals and colours in place of its own.
    void PlayLevelWith(std::vector<Goal> goals, std::vector<BlockColor> colors = {}) {
        Goals();
        Record();
        Game().StartLevel(1);
        // The level data is dereferenced, so the level has to be started first. The reference
        // leads into the save itself, so the replaced lists are the ones the game goes on using.
        Ornath::Data::Level& level = *SaveManager::Instance().Save().LevelData;
        level.Goals = std::move(goals);
        level.BlockColors = std::move(colors);
        // StartLevel has already run the setup with the level's own goals, so it is repeated for
        // the replacements. The board is not rebuilt: the blocks of level 1 stay and are still
        // counted.
        Goals().HandleLevelDataSetup(1, GameMode::Level, false);
    }
    // Makes a block in the scene without placing it on the board. It enters the board tally only
    // when a test hands it to the goal system.
    Block& MakeBlock(BlockType type, CoverType cover = CoverType::None, int layers = 0) {
        Block& b = Scene().CreateGameObject("block").AddComponent<Block>();
        b.SetBlockType(type);
        b.SetCoverType(cover, layers);
        return b;
    }
    std::vector<int> Counts() {
        std::vector<int> out;
        for (const Goal& g : Goals().CurrentGoals()) out.push_back(g.CurrentCount);
        return out;
    }
};

}  // namespace

TEST_F(GoalSystemTest, CollectedItemsCountIntoEveryMatchingGoal) {
    struct Case {
        const char* name;
        std::vector<Goal> goals;
        std::vector<Goal> collected;
        std::vector<int> counts;
        GoalType lastUpdate;  // Null: raised with no goal
    };
    const std::vector<Case> cases = {
        {"two star goals both count",
         {Wanted(GoalType::Star, 5), Wanted(GoalType::Star, 9)},
         {Collected(GoalType::Star), Collected(GoalType::Star)},
         {2, 2},
         GoalType::Star},
        {"a red goal ignores blue",
         {Wanted(GoalType::ColorChange, 3, BlockColor::Red)},
         {Collected(GoalType::ColorChange, BlockColor::Blue),
          Collected(GoalType::ColorChange, BlockColor::Red)},
         {1},
         GoalType::ColorChange},
        {"nothing matches", {Wanted(GoalType::Magnet, 2)}, {Collected(GoalType::Star)}, {0}, GoalType::Null},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartGame();
        PlayLevelWith(c.goals);
        std::vector<const Goal*> updates;
        Goals().OnGoalUpdated.Add([&updates](const Goal* g, engine::GameObject*) { updates.push_back(g); });
        for (const Goal& item : c.collected) Goals().CollectGoal(item, nullptr);
        EXPECT_EQ(Counts(), c.counts);
        // Each collection raises one update, even if two goals count it or none does. In the last
        // case the handler gets a null goal, so listeners have to check the pointer.
        ASSERT_EQ(updates.size(), c.collected.size());
        if (c.lastUpdate == GoalType::Null) {
            EXPECT_EQ(updates.back(), nullptr);
        } else {
            ASSERT_NE(updates.back(), nullptr);
            EXPECT_EQ(updates.back()->Type, c.lastUpdate);
        }
        // No case completes its goals: 2 of 5 and 2 of 9, 1 of 3, and 0 of 2. The game must
        // therefore still be running.
        EXPECT_EQ(Game().GameState(), GameState::Gameplay);
    }
}

TEST_F(GoalSystemTest, TheGoalsAreTheSavedOnesSoProgressIsSaved) {
    PlayLevelWith({Wanted(GoalType::Star, 3)});
    Goals().CollectGoal(Collected(GoalType::Star), nullptr);
    // Read through the save instead of the goal system, which would show a private copy by a count
    // still at 0.
    EXPECT_EQ(SaveManager::Instance().Save().LevelData->Goals[0].CurrentCount, 1);
    EXPECT_EQ(Goals().RemainingCount(GoalType::Star), 2);
}

TEST_F(GoalSystemTest, TheLevelIsWonWhenEveryGoalIsReached) {
    PlayLevelWith({Wanted(GoalType::Star, 2), Wanted(GoalType::Magnet, 1)});
    Goals().CollectGoal(Collected(GoalType::Star), nullptr);
    Goals().CollectGoal(Collected(GoalType::Magnet), nullptr);
    // One of two stars and the only magnet are in. One finished goal is not enough; the second
    // star completes the list and ends the game within the call.
    EXPECT_EQ(Game().GameState(), GameState::Gameplay);
    Goals().CollectGoal(Collected(GoalType::Star), nullptr);
    EXPECT_EQ(Game().GameState(), GameState::GameOver);
    Engine().Advance(3.5);
    EXPECT_EQ(Record().Count("OnLevelWin"), 1);

    // More of a finished goal keeps it finished, and no second win starts.
    Goals().CollectGoal(Collected(GoalType::Star), nullptr);
    // Three stars for a goal of two leave 2 - 3 = -1. The remainder is not held at 0, so code
    // asking whether a goal is done must accept negative values.
    EXPECT_EQ(Goals().CurrentGoals()[0].RemainingCount(), -1);
    EXPECT_TRUE(Goals().AreAllGoalsFinished());
    Engine().Advance(5);
    EXPECT_EQ(Record().Count("OnLevelWin"), 1);
}

TEST_F(GoalSystemTest, ALevelWithoutGoalsIsWonByTheFirstCollection) {
    PlayLevelWith({});
    // With an empty list no goal is left open, but that is looked at only when something is
    // collected. Any report will do, even one of type Null.
    Goals().CollectGoal(Collected(GoalType::Null), nullptr);
    EXPECT_EQ(Game().GameState(), GameState::GameOver);
}

TEST_F(GoalSystemTest, TheEndlessGameCountsNothing) {
    Goals();
    Game().StartSudokuGame();
    int updates = 0;
    Goals().OnGoalUpdated.Add([&updates](const Goal*, engine::GameObject*) { ++updates; });
    // The same report that wins a level without goals must do nothing here: the endless game has
    // no goals either, yet it must not end as won.
    Goals().CollectGoal(Collected(GoalType::Null), nullptr);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(Game().GameState(), GameState::Gameplay);
}

TEST_F(GoalSystemTest, ALevelStartAnnouncesItsGoals) {
    Goals();
    std::vector<GoalType> announced;
    // Subscribed before StartLevel, because the announcement is raised inside that call. Only the
    // types are copied out, so nothing refers to the goals after the handler returns.
    Goals().OnGoalLoaded.Add([&announced](std::span<const Goal> goals) {
        for (const Goal& g : goals) announced.push_back(g.Type);
    });
    Game().StartLevel(1);  // one goal: three stars
    EXPECT_EQ(announced, (std::vector<GoalType>{GoalType::Star}));
    EXPECT_EQ(Goals().RemainingCount(GoalType::Star), 3);
}

// Star goal of 3, two collected, one star on the board: no more stars are planted until that one is gone.
TEST_F(GoalSystemTest, GoalBlocksArePlantedOnlyWhileMoreAreNeededOnTheBoard) {
    PlayLevelWith({Wanted(GoalType::Star, 3), Wanted(GoalType::TimerBomb, 1), Wanted(GoalType::Ice, 2)});
    EXPECT_EQ(Goals().BoardCount(GoalType::Star), 3);  // the three stars of level 1's board
    // An empty board replaces the tally instead of adding to it, so the three stars counted before
    // are gone.
    Goals().HandleBlocksLoaded({}, 9);
    EXPECT_TRUE(Goals().NeedsMoreOnBoard(GoalType::Star));  // no star counted on the board
    Goals().CollectGoal(Collected(GoalType::Star), nullptr);
    Goals().CollectGoal(Collected(GoalType::Star), nullptr);
    Block& star = MakeBlock(BlockType::Star);
    // The list may hold null for an empty cell and blocks without a goal. Both are skipped, which
    // leaves one star.
    Goals().HandleBlocksLoaded({&star, nullptr, &MakeBlock(BlockType::Normal)}, 9);
    EXPECT_EQ(Goals().BoardCount(GoalType::Star), 1);
    // Two of three stars are collected, so one is still needed, and one is on the board.
    EXPECT_FALSE(Goals().NeedsMoreOnBoard(GoalType::Star));
    EXPECT_EQ(Goals().GetRandomGoalUnfinishedToPuzzle(), nullptr);  // bombs and ice are never offered

    // The tally drops to 0 while one star is still needed, so stars are wanted again.
    Goals().RemoveChessBoardGoalType(&star);
    EXPECT_TRUE(Goals().NeedsMoreOnBoard(GoalType::Star));
    const Goal* offered = Goals().GetRandomGoalUnfinishedToPuzzle();
    ASSERT_NE(offered, nullptr);
    EXPECT_EQ(offered->Type, GoalType::Star);

    // Starts with a value that is not expected back, which shows that the call writes its result.
    GoalType appear = GoalType::Star;
    EXPECT_TRUE(Goals().TryGetRandomAppearInChessBoardGoalType(appear));
    EXPECT_EQ(appear, GoalType::TimerBomb);
    Goals().AddChessBoardGoalType(&MakeBlock(BlockType::TimerBomb));
    // One bomb is needed and one is now on the board. The star goal and the ice goal are both
    // still short, yet this query offers neither, and on failure it resets the result to Null.
    EXPECT_FALSE(Goals().TryGetRandomAppearInChessBoardGoalType(appear));
    EXPECT_EQ(appear, GoalType::Null);
}

TEST_F(GoalSystemTest, IceCountsOnTheBoardUntilItsLastLayerBreaks) {
    PlayLevelWith({Wanted(GoalType::Ice, 2)});
    Block& ice = MakeBlock(BlockType::Normal, CoverType::Ice, 2);
    Goals().AddChessBoardGoalType(&ice);
    Goals().AddChessBoardGoalType(&MakeBlock(BlockType::Normal));  // a plain block counts for nothing
    // An iced block is tallied twice, once for its cover and once for the type beneath it. The
    // Normal type maps to Null, which explains the entry below.
    EXPECT_EQ(Goals().BoardCount(GoalType::Ice), 1);
    EXPECT_EQ(Goals().BoardCount(GoalType::Null), 1);  // the covered block itself

    Goals().RemoveChessBoardGoalType(&ice);  // two layers: the first break changes nothing here
    EXPECT_EQ(Goals().BoardCount(GoalType::Ice), 1);
    // The goal system reads the layer count but does not lower it, so the test does that itself.
    // At one layer the next removal counts as the last break.
    ice.SetCoverType(CoverType::Ice, 1);
    Goals().RemoveChessBoardGoalType(&ice);
    EXPECT_EQ(Goals().BoardCount(GoalType::Ice), 0);
    Goals().RemoveChessBoardGoalType(&MakeBlock(BlockType::Magnet));  // no entry: it becomes 0
    EXPECT_EQ(Goals().BoardCount(GoalType::Magnet), 0);
}

TEST_F(GoalSystemTest, ColourChangeBlocksTakeTheNextOrAnotherLevelColour) {
    using C = BlockColor;
    struct Case {
        std::vector<BlockColor> colors;
        BlockColor from;
        BlockColor next;
        // An exact colour can be expected only if at most one candidate is left once the current
        // colour is excluded. None stands for no candidate at all.
        std::optional<BlockColor> other;  // none: more than one colour to draw from
    };
    const std::vector<Case> cases = {
        {{C::Red, C::Blue}, C::Blue, C::Red, C::Red},
        {{C::Red, C::Blue, C::Green}, C::Red, C::Blue, std::nullopt},
        {{C::Red, C::Green}, C::Blue, C::Red, std::nullopt},  // not listed: the first colour
        {{C::Red}, C::Red, C::Red, C::None},
        {{}, C::Orange, C::Orange, C::None},  // no colour list: the block keeps its colour
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.colors.size()) + " colours");
        PlayLevelWith({}, c.colors);
        // The next colour follows the list order and wraps round: from Blue in Red, Blue it is Red
        // again.
        EXPECT_EQ(Goals().GetNextColor(c.from), c.next);
        if (c.other) {
            EXPECT_EQ(Goals().GetRandomBlockColor(c.from), *c.other);
        }
        Game().ExitCurrentLevel(true);
    }
    // Duplicates count as often as they are listed.
    PlayLevelWith({}, {C::Red, C::Blue, C::Blue, C::Green});
    // One counter for each numeric colour value, so the values drawn must stay below 7.
    std::vector<int> drawn(7);
    // With Red excluded the pool is Blue, Blue, Green. Of 400 draws about 267 should be blue and
    // 133 green, a gap wide enough for the comparison below to hold despite the randomness.
    for (int i = 0; i < 400; ++i) ++drawn[static_cast<size_t>(Goals().GetRandomBlockColor(C::Red))];
    EXPECT_EQ(drawn[static_cast<size_t>(C::Red)], 0);
    EXPECT_GT(drawn[static_cast<size_t>(C::Blue)], drawn[static_cast<size_t>(C::Green)]);  // listed twice
    EXPECT_GT(drawn[static_cast<size_t>(C::Green)], 0);
}

TEST_F(GoalSystemTest, GoalTypesAndBlockTypesMapBothWays) {
    // The two directions are not inverse to each other. Ice is a cover on a Normal block, so the
    // goal maps to Normal, while Normal maps back to Null. Dice has no counterpart in either
    // direction.
    const std::vector<std::pair<GoalType, BlockType>> toBlock = {
        {GoalType::Star, BlockType::Star},
        {GoalType::Magnet, BlockType::Magnet},
        {GoalType::ColorChange, BlockType::ColorChange},
        {GoalType::Ice, BlockType::Normal},
        {GoalType::TimerBomb, BlockType::TimerBomb},
        {GoalType::Dice, BlockType::Null},
    };
    for (const auto& [goal, block] : toBlock) EXPECT_EQ(GoalSystem::GoalTypeToBlockType(goal), block);
    const std::vector<std::pair<BlockType, GoalType>> toGoal = {
        {BlockType::Star, GoalType::Star},
        {BlockType::Magnet, GoalType::Magnet},
        {BlockType::ColorChange, GoalType::ColorChange},
        {BlockType::TimerBomb, GoalType::TimerBomb},
        {BlockType::Normal, GoalType::Null},
        {BlockType::Dice, GoalType::Null},
    };
    for (const auto& [block, goal] : toGoal) EXPECT_EQ(GoalSystem::BlockTypeToGoalType(block), goal);
}

TEST_F(GoalSystemTest, GoalsAtTheEndOfTheRangeCountWithoutOverflowing) {
    Goal full = Wanted(GoalType::Star, INT_MAX);
    full.CurrentCount = INT_MAX;  // finished, and one more is collected
    // Two magnet goals at the top of the range would overflow if their totals were simply added,
    // and the star goal would overflow if its count were raised by one more.
    PlayLevelWith({Wanted(GoalType::Magnet, INT_MAX), Wanted(GoalType::Magnet, INT_MAX), full});
    EXPECT_EQ(Goals().RemainingCount(GoalType::Magnet), INT_MAX) << "the sum stops at the end of the range";
    Goals().CollectGoal(Collected(GoalType::Star), nullptr);
    Goals().CollectGoal(Collected(GoalType::Magnet), nullptr);
    EXPECT_EQ(Counts(), (std::vector<int>{1, 1, INT_MAX}));
    // One magnet counts in both goals. INT_MAX - 2 fits a total that is capped first and then
    // reduced by the two counts; capping the sum of the two remainders would still give INT_MAX.
    EXPECT_EQ(Goals().RemainingCount(GoalType::Magnet), INT_MAX - 2);  // once for each goal
}
