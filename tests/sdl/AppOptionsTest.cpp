/*
 * Checks how command lines become an AppOptions value or a one-line error. Parse returns a
 * variant, so each test first asserts which alternative it holds and only then reads it. Checking
 * is in two stages: Parse judges the words alone, and CheckPaths, called on the parsed options,
 * looks at the file system. The tests cover both spellings of an option, the edges of the number
 * ranges, options that exclude or need each other, and paths of the wrong kind.
 */
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "app/AppOptions.h"
#include "engine/time/DateTime.h"
#include "support/TempDir.h"

namespace engine::sdltest {
namespace {

using ornath::app::AppOptions;

// Takes the list by value because it adds an element. The pointers are not copied deeply, so the
// strings behind them must outlive the call.
std::variant<AppOptions, std::string> Parse(std::vector<const char*> args) {
    // The first element of an argument vector is the program's name, so the options under test
    // have to start at the second.
    args.insert(args.begin(), "ornath-blocks");
    return AppOptions::Parse(static_cast<int>(args.size()), args.data());
}

TEST(AppOptionsTest, ReadsEveryOptionInBothSpellings) {
    const auto parsed = Parse({"--headless", "--seed", "42", "--frames=120", "--data-dir", "/tmp/d",
                               "--screenshot=/tmp/s.png", "--script", "/tmp/c.txt"});
    // The message after << is evaluated only when the assertion fails, which is when the variant
    // does hold the string. Otherwise this std::get would throw.
    ASSERT_TRUE(std::holds_alternative<AppOptions>(parsed)) << std::get<std::string>(parsed);
    const AppOptions& o = std::get<AppOptions>(parsed);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.screenshot, "/tmp/s.png");
    EXPECT_EQ(o.script, "/tmp/c.txt");
    EXPECT_FALSE(o.help);

    const AppOptions defaults = std::get<AppOptions>(Parse({}));
    EXPECT_FALSE(defaults.headless);
    // The || tests whether each optional holds a value, not what the value is, so even a default
    // of 0 would fail here.
    EXPECT_FALSE(defaults.seed || defaults.frames || defaults.dataDir || defaults.screenshot ||
                 defaults.script);
    // 4294967295 is 2^32 - 1, the largest 32-bit unsigned value. The next number up, 4294967296,
    // is among the rejected inputs below.
    EXPECT_EQ(std::get<AppOptions>(Parse({"--seed", "4294967295"})).seed, 4294967295u);
    EXPECT_TRUE(std::get<AppOptions>(Parse({"-h"})).help);
    EXPECT_TRUE(std::get<AppOptions>(Parse({"--endless"})).endless);
    EXPECT_EQ(std::get<AppOptions>(Parse({"--level=7"})).level, 7);
    EXPECT_FALSE(defaults.endless || defaults.level) << "without either the main menu opens";
}

TEST(AppOptionsTest, RejectsBadInputWithOneLine) {
    // The rows cover unknown words, missing or empty values, zero and negative counts, trailing
    // characters after a number, a value given to a plain flag, and --endless together with
    // --level, each of which is accepted alone.
    const std::vector<std::vector<const char*>> bad = {
        {"--bogus"},         {"--frames"},       {"--frames", "0"},
        {"--frames", "12x"}, {"--frames", "-3"}, {"--seed", "4294967296"},
        {"--seed", "-1"},    {"--seed", ""},     {"--data-dir"},
        {"--screenshot="},   {"--headless=yes"}, {"stray"},
        {"--endless=1"},     {"--level", "0"},   {"--endless", "--level", "3"},
    };
    for (const auto& args : bad) {
        const auto parsed = Parse(args);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << args[0];
        const std::string& error = std::get<std::string>(parsed);
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST(AppOptionsTest, ANumberPastTheEndOfItsRangeIsTooLargeNotMalformed) {
    // 99999999999 does not fit in 32 bits, and the longer number does not fit in 64 either, yet
    // both must give the same message. The first row names its type because the loop cannot deduce
    // one from bare nested braces.
    for (const std::vector<const char*>& args :
         {std::vector<const char*>{"--level", "99999999999"}, {"--frames", "99999999999999999999999"}}) {
        const auto parsed = Parse(args);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << args[1];
        EXPECT_NE(std::get<std::string>(parsed).find("is too large"), std::string::npos)
            << std::get<std::string>(parsed);
    }
    // A negative number is malformed for a level however far out of range it is, so the sign
    // decides the message before the size does.
    const auto negative = Parse({"--level", "-99999999999"});
    ASSERT_TRUE(std::holds_alternative<std::string>(negative));
    EXPECT_NE(std::get<std::string>(negative).find("is not a level number"), std::string::npos);
    // 2147483647 is 2^31 - 1, the largest 32-bit signed value, and is still accepted.
    EXPECT_EQ(std::get<AppOptions>(Parse({"--level", "2147483647"})).level, 2147483647);
}

TEST(AppOptionsTest, PathsMustNameWhatTheOptionTakes) {
    TempDir dir;
    const std::filesystem::path file = dir.path() / "script.txt";
    std::ofstream(file) << "0.1 press 1 2\n";
    // This path is never created, so it serves both as a script that does not exist and as a data
    // folder that may still be made.
    const std::string missing = (dir.path() / "missing").string();
    const std::string folder = dir.path().string();
    struct Case {
        // Holds std::string rather than const char* because several paths are temporaries that
        // would be gone by the time the loop reads them.
        std::vector<std::string> args;
        const char* error;  // a part of the line, or null when the paths are fine
    };
    const Case cases[] = {
        {{"--data-dir", file.string()}, "--data-dir: '"},
        {{"--data-dir", "/dev/null"}, "is not a folder"},
        {{"--script", folder}, "is a folder, not a script file"},
        {{"--script", missing}, "does not exist"},
        {{"--script", "/dev/null"}, "is not a file"},
        {{"--data-dir", missing, "--script", file.string()}, nullptr},  // a missing folder is made at start
        {{"--data-dir", folder}, nullptr},
    };
    for (const Case& c : cases) {
        // These pointers look into c.args, which lives as long as the cases array, so they stay
        // valid through the parse.
        std::vector<const char*> args;
        for (const std::string& a : c.args) args.push_back(a.c_str());
        const auto parsed = Parse(args);
        ASSERT_TRUE(std::holds_alternative<AppOptions>(parsed)) << "parsing reads only the words";
        // The file system is consulted here. An empty result means that the paths are acceptable.
        const std::optional<std::string> error = std::get<AppOptions>(parsed).CheckPaths();
        if (!c.error) {
            EXPECT_FALSE(error) << *error;
            continue;
        }
        ASSERT_TRUE(error) << c.args[1];
        EXPECT_NE(error->find(c.error), std::string::npos) << *error;
        EXPECT_EQ(error->find('\n'), std::string::npos);
    }
}

TEST(AppOptionsTest, APinnedStartTimeIsForHeadlessRunsAndStatsNeedAFile) {
    const auto parsed = Parse({"--headless", "--start-time", "2024-06-11 09:30:00", "--stats=/tmp/s.json"});
    ASSERT_TRUE(std::holds_alternative<AppOptions>(parsed)) << std::get<std::string>(parsed);
    const AppOptions& o = std::get<AppOptions>(parsed);
    EXPECT_EQ(o.startTime, engine::ParseDateTime("2024-06-11 09:30:00"));
    EXPECT_EQ(o.stats, "/tmp/s.json");
    const AppOptions defaults = std::get<AppOptions>(Parse({"--headless"}));
    EXPECT_FALSE(defaults.startTime || defaults.stats);

    // Each row breaks one rule: a start time without --headless, text that is no date, a day that
    // does not exist (30 February), and missing or empty values.
    for (const std::vector<const char*>& args :
         {std::vector<const char*>{"--start-time", "2024-06-11 09:30:00"},  // a window keeps the real clock
          {"--headless", "--start-time", "yesterday"},
          {"--headless", "--start-time", "2024-02-30 10:00:00"},
          {"--headless", "--start-time"},
          {"--headless", "--stats"},
          {"--headless", "--stats="}}) {
        const auto bad = Parse(args);
        ASSERT_TRUE(std::holds_alternative<std::string>(bad)) << args.back();
        EXPECT_EQ(std::get<std::string>(bad).find('\n'), std::string::npos);
    }
}

}  // namespace
}  // namespace engine::sdltest
