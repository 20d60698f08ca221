/*
 * Checks the regular expression wrapper on its own: compiling, single and repeated matching, and
 * what a match reports about its groups. Offsets and lengths are in bytes of the input, while
 * matching steps over whole UTF-8 characters. Bad patterns come back as an error result, whereas a
 * failed or abandoned match is still an ordinary match object whose groups all report no success.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Regex.h"
#include "support/LogCapture.h"

namespace {

Regex Compiled(const std::string& pattern) {
    engine::Result<Regex> regex = Regex::Compile(pattern);
    EXPECT_TRUE(regex.ok()) << regex.error();
    return std::move(regex.value());
}

TEST(RegexTest, NamedGroupsReportTheirNamesSpansAndTexts) {
    const Regex regex = Compiled(R"((?<year>\d{4})-(\d\d)-(?<day>\d\d)(?<time> \d\d:\d\d)?)");
    // Four groups in the pattern plus the whole match as group 0.
    ASSERT_EQ(regex.GroupCount(), 5);
    const RegexMatch match = regex.Match("on 2024-03-10 at noon");
    ASSERT_TRUE(match.Success());
    EXPECT_EQ(match.Index(), 3u);
    EXPECT_EQ(match.Length(), 10u);
    EXPECT_EQ(match.Value(), "2024-03-10");

    std::vector<std::string> names;
    for (const RegexGroup& group : match.Groups()) names.push_back(group.name);
    // Groups are listed in pattern order, and one without a name goes by its number, here "2".
    EXPECT_EQ(names, (std::vector<std::string>{"0", "year", "2", "day", "time"}));

    const RegexGroup day = match.Group("day");
    EXPECT_TRUE(day.success);
    // Counted from the start of the input, not of the match: the match begins at 3 and the day
    // lies 8 further on.
    EXPECT_EQ(day.index, 11u);
    EXPECT_EQ(day.length, 2u);
    EXPECT_EQ(day.value, "10");
    EXPECT_EQ(match.Group("2").value, "03");
    EXPECT_EQ(match.Group(1).value, "2024");

    // The optional group took no part; an unknown name and number are no groups at all.
    for (const RegexGroup& missing : {match.Group("time"), match.Group("hour"), match.Group(9)}) {
        EXPECT_FALSE(missing.success) << missing.name;
        // Zero is also a valid position, so success has to be checked before index is used.
        EXPECT_EQ(missing.index, 0u);
        EXPECT_EQ(missing.value, "");
    }
}

TEST(RegexTest, AFailedMatchHasTheExpressionsGroupsAndNoneSucceeded) {
    const RegexMatch match = Compiled(R"((?<word>[a-z]+)(\d))").Match("ABC 123");
    EXPECT_FALSE(match.Success());
    EXPECT_EQ(match.GroupCount(), 3);
    EXPECT_EQ(match.Value(), "");
    for (const RegexGroup& group : match.Groups()) EXPECT_FALSE(group.success) << group.name;
    EXPECT_FALSE(match.Group("word").success);
}

TEST(RegexTest, AMatchOutlivesItsExpressionAndText) {
    std::vector<RegexMatch> matches;
    {
        std::string text = "x=1, y=22";
        matches = Compiled(R"((?<key>\w)=(?<value>\d+))").Matches(text);
        // Overwrites the text in place, so a match that merely pointed into it would now read '#'.
        // The expression was a temporary and is gone as well.
        text.assign(text.size(), '#');
    }
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_EQ(matches[1].Group("value").value, "22");
    EXPECT_EQ(matches[1].Input(), "x=1, y=22");
}

TEST(RegexTest, MatchesStepOverEmptyMatchesAndWholeCharacters) {
    const auto spans = [](const std::vector<RegexMatch>& matches) {
        std::vector<std::string> out;
        for (const RegexMatch& m : matches) out.push_back(std::to_string(m.Index()) + ":" + m.Value());
        return out;
    };
    // An empty match at 0 moves the search on by one, "aaa" is taken from 1, and the end of the
    // text yields one more empty match at 4.
    EXPECT_EQ(spans(Compiled("a*").Matches("baaa")), (std::vector<std::string>{"0:", "1:aaa", "4:"}));
    // "é" is two bytes; an empty match never splits it.
    EXPECT_EQ(spans(Compiled("x?").Matches("\xC3\xA9x")), (std::vector<std::string>{"0:", "2:x", "3:"}));
    EXPECT_EQ(spans(Compiled(R"(\d+)").Matches("no digits")), std::vector<std::string>{});
    EXPECT_EQ(spans(Compiled(".").Matches("\xC3\xA9")), std::vector<std::string>{"0:\xC3\xA9"});
}

TEST(RegexTest, BadTextIsMatchedAroundAndBadPatternsAreRefused) {
    // A stray continuation byte and a cut-off sequence: the valid parts still match.
    const std::vector<RegexMatch> matches = Compiled(R"(\d+)").Matches("12\x80" "34\xC3");
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_EQ(matches[0].Value(), "12");
    EXPECT_EQ(matches[1].Value(), "34");

    // In turn: a group left open, a group name starting with a digit, a range whose minimum
    // exceeds its maximum, and a pattern that is not valid UTF-8.
    for (const char* pattern : {"(?<name>unclosed", "(?<1bad>x)", "a{2,1}", "\xFF"}) {
        const engine::Result<Regex> regex = Regex::Compile(pattern);
        EXPECT_FALSE(regex.ok()) << pattern;
        EXPECT_NE(regex.error().find("does not compile at offset"), std::string::npos) << regex.error();
    }
}

TEST(RegexTest, RunawayBacktrackingEndsAsNoMatchAndIsLogged) {
    engine::LogCapture log;
    // The final b rules out a match, but 40 letters can be split among the nested repeats in 2^39
    // ways. A limit has to end the search, and the caller sees a plain failed match.
    const RegexMatch match = Compiled("(a+)+$").Match(std::string(40, 'a') + "b");
    EXPECT_FALSE(match.Success());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "matching stopped")) ;
}

}  // namespace
