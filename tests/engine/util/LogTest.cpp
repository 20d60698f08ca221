/*
 * Checks how the engine log filters by level, formats text, falls back to stderr and limits
 * repeated warnings. Three of the tests hold a LogCapture while they log through the static Log
 * functions, then compare the captured level and text. Level, sink and used once-keys are shared
 * by the whole process, so a test that changes one directly has to clear or restore it itself.
 */
#include "engine/util/Log.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace engine {
namespace {

struct LevelCase {
    LogLevel threshold;
    std::vector<LogLevel> passes;
};

void PrintTo(const LevelCase& c, std::ostream* out) {
    *out << Log::NameOf(c.threshold);
}

class LogLevelTest : public ::testing::TestWithParam<LevelCase> {};

// Compares the whole list of captured levels, so a missing, extra or reordered line fails. With
// threshold Warning, the Debug and Info lines must drop out and {Warning, Error} remain.
TEST_P(LogLevelTest, KeepsOnlyLinesAtOrAboveTheThreshold) {
    LogCapture capture(GetParam().threshold);
    Log::Debug("d");
    Log::Info("i");
    Log::Warning("w");
    Log::Error("e");

    std::vector<LogLevel> seen;
    for (const auto& line : capture.Lines()) seen.push_back(line.level);
    EXPECT_EQ(seen, GetParam().passes);
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, LogLevelTest,
    ::testing::Values(LevelCase{LogLevel::Debug,
                                {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error}},
                      LevelCase{LogLevel::Info, {LogLevel::Info, LogLevel::Warning, LogLevel::Error}},
                      LevelCase{LogLevel::Warning, {LogLevel::Warning, LogLevel::Error}},
                      LevelCase{LogLevel::Error, {LogLevel::Error}}, LevelCase{LogLevel::None, {}}));

TEST(LogTest, SinkReceivesTheFormattedTextWithoutPrefix) {
    LogCapture capture;
    Log::Warning("wrote {} of {} bytes to {}", 3, 10, std::string("save.Ornath"));

    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(capture.Lines()[0].text, "wrote 3 of 10 bytes to save.Ornath");
}

TEST(LogTest, WithoutSinkWritesPrefixedLinesToStderr) {
    const LogLevel previous = Log::Level();
    Log::SetLevel(LogLevel::Info);
    ::testing::internal::CaptureStderr();
    Log::Error("disk {}", "full");
    // With the level at Info this line must vanish; the exact comparison below would show it, and
    // also a missing prefix or newline.
    Log::Debug("hidden");
    const std::string written = ::testing::internal::GetCapturedStderr();
    Log::SetLevel(previous);

    EXPECT_EQ(written, "[error] disk full\n");
}

TEST(LogTest, WarningOnceLogsEachKeyOnlyOnce) {
    // Keys used earlier in the process would silence the calls below, for example when the test is
    // repeated.
    Log::ForgetOnceKeys();
    LogCapture capture;
    for (int i = 0; i < 3; ++i) Log::WarningOnce("LogTest.key-a", "first text");
    Log::WarningOnce("LogTest.key-a", "different text, same key");
    Log::WarningOnce("LogTest.key-b", "other key");

    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0].text, "first text");
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(capture.Lines()[1].text, "other key");
}

}  // namespace
}  // namespace engine
