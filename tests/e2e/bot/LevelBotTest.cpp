// The playing bot over every shipped level: each level is played with seeds 1, 2 and 3 until one wins, and
// at least nine levels in ten of every page must be won. Each page's table of win rates is printed with its
// results.
//
// For tuning levels locally, two environment variables narrow or widen the run:
//   ORNATH_BOT_LEVELS=13-24   only these levels (inclusive)
//   ORNATH_BOT_ALL_SEEDS=1    play all three seeds even after a win, to see how hard a level is
//   ORNATH_BOT_SEEDS=1-9      other seeds than 1, 2 and 3 (the pass mark stays "won within the seeds")
//   ORNATH_BOT_TRACE=1        write every move (board, tray, choice) to the output
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "BotWinTable.h"
#include "LevelBotRunner.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace bot {
namespace {

struct Range {
    int first = 1;
    int last = 0;
};

// "a-b" or "a" from the environment variable, kept within [1, limit]; `fallback` when it is not set.
Range RangeFromEnvironment(const char* name, Range fallback, int limit) {
    const char* text = std::getenv(name);
    if (!text) return fallback;
    int first = 0, last = 0;
    char dash = 0;
    std::istringstream in(text);
    if (!(in >> first)) return fallback;
    Range range;
    range.first = std::max(1, first);
    range.last = std::min(limit, (in >> dash >> last) ? last : first);
    return range;
}

bool AllSeedsFromEnvironment() {
    const char* text = std::getenv("ORNATH_BOT_ALL_SEEDS");
    return text && std::string(text) != "0";
}

TEST(LevelBotTest, SameLevelAndSeedPlayTheSameGame) {
    engine::TempDir dir;
    const LevelBotRunner runner(dir.path(), 25);
    const LevelRun first = runner.Play(1, 7);
    const LevelRun second = runner.Play(1, 7);
    EXPECT_NE(first.Result, LevelRun::End::NotStarted);
    EXPECT_EQ(first.Result, second.Result);
    EXPECT_EQ(first.Moves, second.Moves);
    EXPECT_EQ(first.Mispredicted, 0);
}

// One test per page of the level list, so the pages play side by side; each page must be won nine levels in
// ten on its own, which is at least as strict as nine in ten over the whole set.
class LevelBotPageTest : public ::testing::TestWithParam<int> {};

TEST_P(LevelBotPageTest, WinsNineInTenShippedLevelsWithinThreeSeeds) {
    // Thousands of moves: only warnings and errors are kept, and shown at the end.
    const engine::LogCapture log(engine::LogLevel::Warning);
    engine::TempDir dir;
    LevelBotRunner runner(dir.path());
    const int levelCount = runner.CountLevels();
    ASSERT_GT(levelCount, 0) << "no level loaded from assets/Data/FilterLevels";
    const int page = GetParam();
    const Range pageRange{(page - 1) * BotWinTable::LevelsPerPage + 1,
                          std::min(levelCount, page * BotWinTable::LevelsPerPage)};
    if (pageRange.first > levelCount) GTEST_SKIP() << "no page " << page << " among " << levelCount << " levels";
    const Range wanted = RangeFromEnvironment("ORNATH_BOT_LEVELS", {1, levelCount}, levelCount);
    const Range range{std::max(pageRange.first, wanted.first), std::min(pageRange.last, wanted.last)};
    if (range.first > range.last) GTEST_SKIP() << "ORNATH_BOT_LEVELS leaves nothing of page " << page;
    const Range seeds = RangeFromEnvironment("ORNATH_BOT_SEEDS", {1, 3}, 1000);
    const bool allSeeds = AllSeedsFromEnvironment();
    if (const char* trace = std::getenv("ORNATH_BOT_TRACE"); trace && std::string(trace) != "0") {
        runner.SetTrace(&std::cout);
    }

    BotWinTable table;
    for (int level = range.first; level <= range.last; ++level) {
        for (int seed = seeds.first; seed <= seeds.last; ++seed) {
            const LevelRun run = runner.Play(level, static_cast<uint32_t>(seed));
            table.Add(run);
            // These end a run without the game deciding it: a fault of the game or of the bot, not a loss.
            EXPECT_NE(run.Result, LevelRun::End::NotStarted) << "level " << level << " seed " << seed;
            EXPECT_NE(run.Result, LevelRun::End::DragRefused) << "level " << level << " seed " << seed;
            EXPECT_NE(run.Result, LevelRun::End::NoEnd) << "level " << level << " seed " << seed;
            EXPECT_EQ(run.Mispredicted, 0) << "level " << level << " seed " << seed;
            if (run.Won() && !allSeeds) break;
        }
    }

    std::ostringstream report;
    report << "Bot win rate on page " << page << " (a level counts as won when one of seeds " << seeds.first
           << " to " << seeds.last << " wins it):\n";
    table.PrintPages(report);
    report << "\n";
    table.PrintLevels(report);
    for (const engine::LogCapture::Line& line : log.Lines()) report << "log: " << line.text << "\n";
    std::cout << report.str() << std::flush;

    std::string neverWon;
    for (const int level : table.NeverWon()) neverWon += " " + std::to_string(level);
    EXPECT_GE(table.WonLevelCount() * 10, table.LevelCount() * 9)
        << table.WonLevelCount() << " of " << table.LevelCount() << " levels won; never won:" << neverWon;
}

INSTANTIATE_TEST_SUITE_P(Pages, LevelBotPageTest, ::testing::Range(1, 6),
                         [](const ::testing::TestParamInfo<int>& info) { return "Page" + std::to_string(info.param); });

}  // namespace
}  // namespace bot
