// A headless run replays exactly: a long endless session, played in-process through the pointer past
// several interstitial advertisement cool-downs, is written out as a pointer script and replayed twice by
// the executable from the same seed, calendar start and data folder. Each replay shows the advertisements
// at the frames the recording met them (else its taps would land on other things) and writes the recorded
// game's save, byte for byte, with the same settings (cool-down ends included).
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AppRun.h"
#include "SessionPlayer.h"
#include "data/SaveManager.h"
#include "engine/storage/Application.h"
#include "engine/time/DateTime.h"
#include "support/ChildProcess.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace ornath::e2e {
namespace {

constexpr const char* kDayBefore = "2024-06-10 20:00:00";
constexpr const char* kStart = "2024-06-11 09:30:00";

class ReplayGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (AppPath().empty()) GTEST_SKIP() << "ORNATH_APP is not set (ctest sets it)";
    }
    ~ReplayGameTest() override { engine::Application::SetDataPath(engine::Application::DefaultDataPath()); }

    std::filesystem::path Folder(const std::string& name) const { return dir.path() / name; }
    // A copy of the folder every run starts from.
    std::filesystem::path CopyOfStart(const std::string& name) const {
        std::filesystem::copy(Folder("start"), Folder(name), std::filesystem::copy_options::recursive);
        return Folder(name);
    }
    AppRun Replay(const std::filesystem::path& script, const std::filesystem::path& data, uint32_t seed) const {
        return RunApp({"--headless", "--seed", std::to_string(seed), "--start-time", kStart, "--script",
                       script.string(), "--data-dir", data.string()},
                      {"ORNATH_OFFLINE=0"});
    }

    engine::TempDir dir;
};

TEST_F(ReplayGameTest, ALongSessionPastSeveralAdvertisementCoolDownsReplaysToTheSameSaveTwice) {
    // The folder every run starts from: the player's device id and first start, the day before, are on
    // file already (so the first day's grace before any interstitial is over), and the remote configuration
    // asks for a short interstitial gap, so that several cool-downs run out within a minute or two of play.
    SessionPlan plan;
    plan.start = *engine::ParseDateTime(kStart);
    std::filesystem::create_directories(Folder("start"));
    ASSERT_EQ(RunApp({"--headless", "--frames", "1", "--seed", std::to_string(plan.seed), "--start-time",
                      kDayBefore, "--data-dir", Folder("start").string()},
                     {"ORNATH_OFFLINE=0"})
                  .exitCode,
              0);
    std::ofstream(Folder("start") / "remote_config.json") << R"({"ads_gap": 6, "ads_gap_reward": 6})";

    plan.openStore = false;
    plan.playFirstLevel = false;
    plan.endlessPlacements = 20;
    plan.pauseEvery = 2;
    RecordedSession recorded;
    {
        const engine::LogCapture quiet(engine::LogLevel::Error);
        recorded = SessionPlayer::Play(CopyOfStart("recorded"), plan);
    }
    ASSERT_EQ(recorded.failure, "");
    ASSERT_GE(recorded.advertisementsClosed, 4)
        << "the session did not outlast several cool-downs (" << recorded.gameSeconds << " s of play)";
    const std::filesystem::path script = Folder("session.script");
    std::ofstream(script) << recorded.script;
    const std::string save = engine::ReadWholeFile(Folder("recorded") / SaveManager::SaveFileName);
    const std::string settings = engine::ReadWholeFile(Folder("recorded") / engine::Application::kSettingsFileName);
    ASSERT_FALSE(save.empty());

    // The two replays run side by side: each is its own process on its own copy of the folder.
    const char* const names[] = {"first", "second"};
    std::vector<std::filesystem::path> folders;
    std::vector<std::future<AppRun>> runs;
    for (const char* replay : names) folders.push_back(CopyOfStart(replay));
    for (const std::filesystem::path& data : folders)
        runs.push_back(std::async(std::launch::async, [&, data] { return Replay(script, data, plan.seed); }));
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const AppRun run = runs[i].get();
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // Whole files compared, but not printed: a save is a long line.
        EXPECT_TRUE(engine::ReadWholeFile(folders[i] / SaveManager::SaveFileName) == save) << "the replay's save differs";
        EXPECT_TRUE(engine::ReadWholeFile(folders[i] / engine::Application::kSettingsFileName) == settings)
            << "the replay's settings (advertisement cool-down, player record) differ";
    }
}

}  // namespace
}  // namespace ornath::e2e
