/*
 * Tests the local remote config, where a JSON override file in the data folder plays the part of
 * the server. A value passes through stages: the fixture sets defaults, a fetch reads the file,
 * and only an activation makes the fetched values visible through GetValue. FetchAndActivate runs
 * both steps with the frames they need, and some tests make the calls separately to look at the
 * state in between. A manual clock supplies the time, so fetch times can be compared exactly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>

#include "SdkTestSupport.h"
#include "engine/time/WallClock.h"
#include "sdk/remoteconfig/LocalRemoteConfig.h"
#include "support/HostileJson.h"
#include "support/LogCapture.h"

namespace sdk {
namespace {

using testing::SdkTest;
using Outcome = LocalRemoteConfig::FetchOutcome;

// The key "xxxx" has no default here, so asking for it shows what an unknown key gives.
const std::vector<RemoteDefault> kDefaults{
    {"ads_gap", int64_t{60}}, {"ads_gap_reward", int64_t{60}}, {"ads_random", int64_t{50}}};

class RemoteConfigTest : public SdkTest {
protected:
    RemoteConfigTest() : config(Folder(), &clock) {
        // A fixed moment, 438000 hours after the clock's epoch, keeps the tests independent of the
        // real date.
        clock.Set(std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 50)));
        config.SetDefaultsAsync(kDefaults, nullptr);
        Frame();
    }

    // Opening the stream truncates the file, so each call replaces the earlier override. The
    // temporary closes at the end of the statement, before a fetch can read the file.
    void WriteOverride(const std::string& text) { std::ofstream(config.OverrideFile()) << text; }

    // Fetch, then activate once the fetch has answered; answers whether the fetch task completed.
    bool FetchAndActivate(Outcome outcome = Outcome::Success) {
        config.SetNextFetchOutcome(outcome);
        std::optional<TaskResult> fetched;
        config.FetchAsync(std::chrono::seconds(0), [&](const TaskResult& r) { fetched = r; });
        // The fetch answers after a delay in engine time, which one second is enough to cover.
        Advance(1);
        EXPECT_TRUE(fetched.has_value());
        // After a failed or pending fetch the activation is skipped, so the visible values stay as
        // they were.
        if (config.Info().lastFetchStatus == LastFetchStatus::Success) {
            config.ActivateAsync(nullptr);
            Frame();
        }
        // The task result and the fetch status are separate: a pending fetch completes its task,
        // so this answers true although nothing was activated.
        return fetched && fetched->IsCompleted();
    }

    // Must stay above config, which is given its address: members are built in this order and
    // destroyed in reverse, so the clock outlives its user.
    engine::ManualWallClock clock;
    LocalRemoteConfig config;
};

TEST_F(RemoteConfigTest, DefaultsAnswerBeforeAnyFetch) {
    EXPECT_EQ(config.GetValue("ads_gap").LongValue(), 60);
    EXPECT_EQ(config.GetValue("ads_gap").Source(), ValueSource::Default);
    const RemoteValue missing = config.GetValue("xxxx");
    EXPECT_EQ(missing.StringValue(), "");
    EXPECT_EQ(missing.Source(), ValueSource::Static);
    // For an unknown key the text is empty, but the number is absent rather than 0, so callers can
    // tell the two apart.
    EXPECT_FALSE(missing.LongValue().has_value());
}

struct OverrideCase {
    const char* name;
    std::optional<std::string> file;  // none: no file at all
    int64_t adsGap;
    std::string takeTable;
    bool damagedLogged;
};

void PrintTo(const OverrideCase& c, std::ostream* os) {
    *os << c.name;
}

class OverrideFileTest : public RemoteConfigTest, public ::testing::WithParamInterface<OverrideCase> {};

TEST_P(OverrideFileTest, OverridesOnlyWhatAGoodFileSays) {
    const OverrideCase& c = GetParam();
    if (c.file) WriteOverride(*c.file);
    engine::LogCapture log;
    // This holds for the damaged files too: a bad override still counts as a successful fetch,
    // just one that brings no values.
    EXPECT_TRUE(FetchAndActivate());
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(config.GetValue("ads_gap").LongValue(), c.adsGap);
    // No file names ads_random, so its default must survive. Overrides are applied key by key and
    // do not replace the whole set.
    EXPECT_EQ(config.GetValue("ads_random").LongValue(), 50);
    EXPECT_EQ(config.GetValue("xxxx").StringValue(), c.takeTable);
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "remote_config.json"), c.damagedLogged);
}

// A table comes back as compact JSON text, so the space after the colon is gone, while a string is
// returned without its quotes and "90" still reads as the number 90. A missing file is normal and
// not logged, but an empty one is. In NestedTooDeeply the readable ads_gap of 120 is refused along
// with the rest, which leaves 60.
INSTANTIATE_TEST_SUITE_P(
    Files, OverrideFileTest,
    ::testing::Values(OverrideCase{"Good", R"({"ads_gap": 120, "xxxx": [{"FixTmpSec": 30}]})", 120,
                                   R"([{"FixTmpSec":30}])", false},
                      OverrideCase{"TextValues", R"({"ads_gap": "90", "xxxx": "[1,2]"})", 90, "[1,2]", false},
                      OverrideCase{"Missing", std::nullopt, 60, "", false},
                      OverrideCase{"Empty", "", 60, "", true},
                      OverrideCase{"Truncated", R"({"ads_gap": 12)", 60, "", true},
                      OverrideCase{"NotAnObject", "[120]", 60, "", true},
                      OverrideCase{"NestedTooDeeply",
                                   R"({"ads_gap": 120, "xxxx": )" +
                                       engine::hostile::NestedArrays(engine::hostile::kDeepNesting) + "}",
                                   60, "", true}),
    [](const ::testing::TestParamInfo<OverrideCase>& info) { return info.param.name; });

TEST_F(RemoteConfigTest, AValueThatIsNotANumberReadsAsNone) {
    // Three ways to miss a plain small integer: "soon" is no number at all, 1.5 is a double but
    // not a long, and 99999999999 is beyond the 32-bit limit of 2147483647 yet must be read whole.
    WriteOverride(R"({"ads_gap": "soon", "ads_gap_reward": 1.5, "ads_random": 99999999999})");
    FetchAndActivate();
    EXPECT_FALSE(config.GetValue("ads_gap").LongValue().has_value());
    EXPECT_FALSE(config.GetValue("ads_gap_reward").LongValue().has_value());
    EXPECT_EQ(config.GetValue("ads_gap_reward").DoubleValue(), 1.5);
    EXPECT_EQ(config.GetValue("ads_random").LongValue(), 99999999999) << "64-bit values survive";
}

TEST_F(RemoteConfigTest, ADamagedFileIsReportedOnceUntilItIsMended) {
    WriteOverride("{broken");
    engine::LogCapture log;
    FetchAndActivate();
    // Fetching the same damaged file again adds no second warning.
    FetchAndActivate();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    WriteOverride(R"({"ads_gap": 30})");
    FetchAndActivate();
    EXPECT_EQ(config.GetValue("ads_gap").LongValue(), 30);
    // The good file in between ended the silence, so the same damage is reported anew. The 30 it
    // supplied is dropped as well, and ads_gap returns to its default of 60.
    WriteOverride("{broken");
    FetchAndActivate();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
    EXPECT_EQ(config.GetValue("ads_gap").LongValue(), 60);
}

TEST_F(RemoteConfigTest, FetchedValuesTakeEffectOnlyWhenActivated) {
    WriteOverride(R"({"ads_gap": 120})");
    config.FetchAsync(std::chrono::seconds(0), nullptr);
    Advance(1);
    EXPECT_EQ(config.GetValue("ads_gap").LongValue(), 60);
    std::optional<bool> activated;
    config.ActivateAsync([&](const TaskResult&, bool a) { activated = a; });
    EXPECT_FALSE(activated.has_value()) << "answered on the main thread later";
    Frame();
    EXPECT_EQ(activated, true);
    EXPECT_EQ(config.GetValue("ads_gap").LongValue(), 120);
    EXPECT_EQ(config.GetValue("ads_gap").Source(), ValueSource::Remote);
    config.ActivateAsync([&](const TaskResult&, bool a) { activated = a; });
    Frame();
    // The variable still held true from the first activation, so false also proves that the second
    // callback ran.
    EXPECT_EQ(activated, false) << "nothing new to activate";
}

struct FetchCase {
    const char* name;
    Outcome outcome;
    LastFetchStatus status;
    // Compared only when the status is Failure; the Pending case just fills the field.
    FetchFailureReason reason;
    bool taskCompleted;
};

void PrintTo(const FetchCase& c, std::ostream* os) {
    *os << c.name;
}

class FetchOutcomeTest : public RemoteConfigTest, public ::testing::WithParamInterface<FetchCase> {};

TEST_P(FetchOutcomeTest, AFailedFetchLeavesTheDefaults) {
    const FetchCase& c = GetParam();
    WriteOverride(R"({"ads_gap": 120})");
    EXPECT_EQ(FetchAndActivate(c.outcome), c.taskCompleted);
    const FetchInfo info = config.Info();
    EXPECT_EQ(info.lastFetchStatus, c.status);
    if (c.status == LastFetchStatus::Failure) {
        EXPECT_EQ(info.lastFetchFailureReason, c.reason);
    }
    if (c.reason == FetchFailureReason::Throttled) {
        EXPECT_GT(info.throttledEndTime, clock.Now());
    }
    // The override file offers 120, so 60 shows that none of these outcomes let its value through.
    EXPECT_EQ(config.GetValue("ads_gap").LongValue(), 60);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, FetchOutcomeTest,
                         ::testing::Values(FetchCase{"Failure", Outcome::Failure, LastFetchStatus::Failure,
                                                     FetchFailureReason::Error, false},
                                           FetchCase{"Throttled", Outcome::Throttled,
                                                     LastFetchStatus::Failure, FetchFailureReason::Throttled,
                                                     false},
                                           FetchCase{"Pending", Outcome::Pending, LastFetchStatus::Pending,
                                                     FetchFailureReason::Invalid, true}),
                         [](const ::testing::TestParamInfo<FetchCase>& info) { return info.param.name; });

TEST_F(RemoteConfigTest, AFetchStampsItsTimeFromTheClock) {
    FetchAndActivate();
    // Exact equality works because nothing moves the manual clock after the constructor has set
    // it.
    EXPECT_EQ(config.Info().fetchTime, clock.Now());
}

TEST_F(RemoteConfigTest, ACacheAgeServesARecentFetchWithoutAskingAgain) {
    WriteOverride(R"({"ads_gap": 120})");
    FetchAndActivate();
    WriteOverride(R"({"ads_gap": 30})");
    // By the manual clock the last fetch is 0 seconds old, well under 3600, so the file is not
    // read again and the new 30 stays unseen.
    config.FetchAsync(std::chrono::seconds(3600), nullptr);
    Advance(1);
    config.ActivateAsync(nullptr);
    Frame();
    EXPECT_EQ(config.GetValue("ads_gap").LongValue(), 120);
    FetchAndActivate();  // cache age zero: always asks
    EXPECT_EQ(config.GetValue("ads_gap").LongValue(), 30);
}

}  // namespace
}  // namespace sdk
