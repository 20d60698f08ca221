/*
 * These tests run the save manager against real files in the test's data folder and compare what
 * is on disk with the record in memory. A test that needs a prepared file writes it before the
 * first Manager() call, because creating the manager is what reads the file. Restart() stands for
 * a new run of the game, so values seen after it have come back through the file. Write faults and
 * occupied file names force the failing paths.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <string>

#include <fmt/format.h>

#include "../GameTestFixture.h"
#include "data/SaveManager.h"
#include "engine/storage/WriteFaultInjector.h"

namespace {

class SaveManagerFileTest : public GameTestFixture {
protected:
    SaveManager& Manager() { return SaveManager::Instance(); }
    // Clears the counter before it subscribes, so writes made earlier in a test do not count. The
    // result is read from updates.
    int CountUpdates(SaveManager& m) {
        updates = 0;
        m.OnSaveUpdated.Add([this] { ++updates; });
        return 0;
    }
    // rfind with position 0 looks at the start of the name alone, which makes it a prefix test.
    // The rest of the name holds a time stamp and cannot be known in advance.
    bool HasDamagedCopy() {
        const auto files = DataFiles();
        return std::any_of(files.begin(), files.end(), [](const std::filesystem::path& p) {
            return p.string().rfind("save.Ornath.damaged-", 0) == 0;
        });
    }
    int updates = 0;
};

}  // namespace

TEST_F(SaveManagerFileTest, FirstRunWritesTheDefaultRecord) {
    Manager();
    Save defaults;
    EXPECT_EQ(ReadData("save.Ornath"), defaults.ToJson());
}

TEST_F(SaveManagerFileTest, TheFileIsReadWhenTheManagerIsCreated) {
    Manager().GetCoin(120);
    // One stored block makes a repeated read visible: a list appended twice would hold 2 entries.
    // The push changes memory only, hence the explicit SaveToDisk().
    Manager().Save().RemainingBlocksInSudokuMode.push_back({1, 1});
    Manager().SaveToDisk();
    Restart();
    // The first thing this run does is a write; it must not replace the saved coins with defaults.
    Manager().BuyRemoveAds();
    EXPECT_EQ(Manager().Save().CoinCount().Value(), 120);
    Restart();
    EXPECT_EQ(Manager().Save().CoinCount().Value(), 120);
    EXPECT_TRUE(Manager().Save().IsBoughtRemoveAds);
    // The game's own load event comes later; it must not read the lists a second time.
    Manager().HandleGameLoaded();
    Manager().LoadFromDisk();
    EXPECT_EQ(Manager().Save().RemainingBlocksInSudokuMode.size(), 1u);
}

TEST_F(SaveManagerFileTest, ADamagedFileIsMovedAsideAndPlayGoesOnWithDefaults) {
    // The text breaks off after a key. The 5000 coins stand in the readable part, yet the record
    // must start at 0: nothing is salvaged from a file that does not parse.
    const std::string damaged = R"({"CoinCount":{"value":5000},"Score":)";
    WriteData("save.Ornath", damaged);
    SaveManager& m = Manager();
    EXPECT_EQ(m.Save().CoinCount().Value(), 0);
    EXPECT_TRUE(HasDamagedCopy());
    // Moving the file aside writes no new one; the next change, here GetCoin(10), creates it.
    EXPECT_FALSE(engine::FileExists(DataFile("save.Ornath")));
    m.GetCoin(10);
    EXPECT_EQ(ReadData("save.Ornath").find(R"("CoinCount":{"value":10})") != std::string::npos, true);
    for (const auto& f : DataFiles()) {
        if (f.string().rfind("save.Ornath.damaged-", 0) == 0) {
            EXPECT_EQ(ReadData(f.string()), damaged);
        }
    }
    EXPECT_TRUE(Logged("kept as"));
}

TEST_F(SaveManagerFileTest, ADamagedFileThatCannotBeMovedAsideBlocksEveryWriteOfTheRun) {
    const std::string damaged = R"({"CoinCount":{"value":5000},"Score":)";
    WriteData("save.Ornath", damaged);
    // Every name a damaged copy could take in the next seconds is taken already, so moving it aside fails.
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    // Covers 12 seconds from one before now, in local time, with 1000 names for each: the plain
    // stamp and the suffixes -1 to -999.
    for (std::time_t second = now - 1; second <= now + 10; ++second) {
        std::tm t{};
        ASSERT_NE(localtime_r(&second, &t), nullptr);
        const std::string base = fmt::format("save.Ornath.damaged-{:04}{:02}{:02}-{:02}{:02}{:02}", t.tm_year + 1900,
                                             t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
        for (int n = 0; n < 1000; ++n) {
            // The temporary stream creates an empty file and closes it at the end of the
            // statement.
            std::ofstream(DataFile(n == 0 ? base : fmt::format("{}-{}", base, n)));
        }
    }
    // Counted after the names are taken, so one extra file left by the manager would show at the
    // end.
    const size_t files = DataFiles().size();

    SaveManager& m = Manager();
    ASSERT_TRUE(m.AreWritesBlocked());
    EXPECT_TRUE(Logged("could not be moved aside"));
    EXPECT_EQ(m.Save().CoinCount().Value(), 0);
    CountUpdates(m);
    m.GetCoin(10);
    m.GetReward(RewardType::Rotate, 2);
    // The blocked write reports false but still raises the event: GetCoin, GetReward and
    // SaveToDisk make the 3 updates expected below.
    EXPECT_FALSE(m.SaveToDisk());
    EXPECT_EQ(updates, 3) << "screens still follow the record in memory";
    EXPECT_EQ(m.Save().CoinCount().Value(), 10);

    EXPECT_EQ(ReadData("save.Ornath"), damaged);
    EXPECT_EQ(DataFiles().size(), files) << "no temporary file or copy is left behind";
}

TEST_F(SaveManagerFileTest, AnInterruptedWriteKeepsThePreviousSave) {
    SaveManager& m = Manager();
    m.GetCoin(50);
    const std::string before = ReadData("save.Ornath");
    CountUpdates(m);
    // Each pass adds one coin in memory while the file keeps its text, so 50 becomes 53. The guard
    // ends with its pass, and the GetCoin(0) after the loop can write.
    for (engine::WriteFault fault :
         {engine::WriteFault::PartialWrite, engine::WriteFault::FileSync, engine::WriteFault::Rename}) {
        engine::ScopedWriteFault guard(fault);
        m.GetCoin(1);
        EXPECT_EQ(ReadData("save.Ornath"), before);
    }
    EXPECT_EQ(updates, 3);  // screens still refresh from memory
    EXPECT_TRUE(Logged("Failed to write to"));
    EXPECT_EQ(m.Save().CoinCount().Value(), 53);
    m.GetCoin(0);  // the next change writes the whole record
    Restart();
    EXPECT_EQ(Manager().Save().CoinCount().Value(), 53);
}

TEST_F(SaveManagerFileTest, AFileWithoutSomeKeysKeepsTheirDefaults) {
    WriteData("save.Ornath", R"({"CoinCount":{"value":40},"HighestScore":12})");
    SaveManager& m = Manager();
    EXPECT_EQ(m.Save().CoinCount().Value(), 40);
    EXPECT_EQ(m.Save().HighestScore, 12);
    // These two defaults are not zero or false, so a key filled with a bare zero value would be
    // noticed.
    EXPECT_EQ(m.Save().LastPlayLevelId, 1);
    EXPECT_TRUE(m.Save().IsSudokuNewGame);
    EXPECT_FALSE(HasDamagedCopy());
}

// An empty file is not treated as damaged: no copy is kept, and the defaults are written as soon
// as the manager is created.
TEST_F(SaveManagerFileTest, AnEmptyFileIsReplacedByTheDefaults) {
    WriteData("save.Ornath", "");
    Manager();
    EXPECT_EQ(ReadData("save.Ornath"), Save().ToJson());
    EXPECT_FALSE(HasDamagedCopy());
}
