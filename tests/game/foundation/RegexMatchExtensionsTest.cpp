/*
 * Checks two ways of replacing named groups in matched text. RegexMatchExtensions works on one
 * match, or on a pattern and an input, and reports trouble through the log and an empty optional.
 * RegexGroupReplacer applies a list of rules to every match of an input and passes over rules that
 * do not apply. The two treat an empty replacement differently: the first deletes the group's
 * text, the second leaves it alone.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/Regex.h"
#include "foundation/RegexGroupReplacer.h"
#include "foundation/RegexMatchExtensions.h"
#include "support/LogCapture.h"

namespace {

// The time group is optional, which gives the tests a group that exists in the pattern but takes
// no part in the match.
const char* const kDate = R"((?<year>\d{4})-(?<month>\d\d)-(?<day>\d\d)(?<time>T\d\d)?)";

// The compiled expression is local and gone on return, so the match must not depend on it.
RegexMatch MatchOf(const char* pattern, const std::string& input) {
    engine::Result<Regex> regex = Regex::Compile(pattern);
    EXPECT_TRUE(regex.ok()) << regex.error();
    return regex.value().Match(input);
}

std::vector<RegexMatch> MatchesOf(const char* pattern, const std::string& input) {
    engine::Result<Regex> regex = Regex::Compile(pattern);
    EXPECT_TRUE(regex.ok()) << regex.error();
    return regex.value().Matches(input);
}

TEST(RegexMatchExtensionsTest, ReplaceGroupRewritesTheMatchOrTheInput) {
    engine::LogCapture log;
    const std::string input = "saved 2024-03-10 at home";
    const RegexMatch match = MatchOf(kDate, input);
    ASSERT_TRUE(match.Success());

    // Without the input, the result is only the matched text; the form that also takes the input
    // keeps what surrounds it.
    EXPECT_EQ(RegexMatchExtensions::ReplaceGroup(match, "month", "July"), "2024-July-10");
    EXPECT_EQ(RegexMatchExtensions::ReplaceGroup(match, "0", "today"), "today");
    EXPECT_EQ(RegexMatchExtensions::ReplaceGroup(match, input, "year", "1999"), "saved 1999-03-10 at home");
    // An empty value is a real replacement here and removes the day.
    EXPECT_EQ(RegexMatchExtensions::ReplaceGroup(match, input, "day", ""), "saved 2024-03- at home");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST(RegexMatchExtensionsTest, AGroupThatDidNotMatchIsLoggedAndReplacesNothing) {
    engine::LogCapture log;
    const std::string input = "saved 2024-03-10 at home";
    const RegexMatch match = MatchOf(kDate, input);

    EXPECT_EQ(RegexMatchExtensions::ReplaceGroup(match, input, "time", "T12"), std::nullopt);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Group Name: time hasn't matched."));
    // A name the pattern does not have is treated like a group that did not match.
    EXPECT_EQ(RegexMatchExtensions::ReplaceGroup(match, input, "hour", "12"), std::nullopt);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Group Name: hour hasn't matched."));
    // This form has no empty optional to give: it returns the matched text unchanged, and for a
    // failed match that is an empty string.
    EXPECT_EQ(RegexMatchExtensions::ReplaceGroup(match, "time", "T12"), "2024-03-10");

    const RegexMatch none = MatchOf(kDate, "no date here");
    EXPECT_EQ(RegexMatchExtensions::ReplaceGroup(none, "no date here", "year", "1999"), std::nullopt);
    EXPECT_EQ(RegexMatchExtensions::ReplaceGroup(none, "year", "1999"), "");
}

TEST(RegexMatchExtensionsTest, ReplaceGroupCutsALookAroundGroupToTheMatch) {
    const std::string input = "width 12px";
    // The match covers offsets 6 to 8, while unit was captured by the look-ahead at 8 to 10,
    // outside the match.
    const RegexMatch ahead = MatchOf(R"(\d+(?=(?<unit>px)))", input);
    ASSERT_EQ(ahead.Value(), "12");
    // Cut to the match, the group becomes an empty span at its end, so the new text is appended to
    // "12".
    EXPECT_EQ(RegexMatchExtensions::ReplaceGroup(ahead, "unit", "em"), "12em");
    // In the whole input "px" is really there, so it is replaced rather than kept after "em".
    EXPECT_EQ(RegexMatchExtensions::ReplaceGroup(ahead, input, "unit", "em"), "width 12em");
}

TEST(RegexMatchExtensionsTest, ReplaceGroupsNeedsOneValuePerGroupIncludingTheWholeMatch) {
    engine::LogCapture log;
    const char* const pattern = R"((?<key>\w+)=(?<value>\d+))";
    const std::string input = "set speed=12;";

    // The pattern has three groups, counting the whole match as "0", so two values are refused
    // before anything is replaced.
    EXPECT_EQ(RegexMatchExtensions::ReplaceGroups(pattern, input, {{"key", "pace"}, {"value", "7"}}), std::nullopt);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Matched 3, is not equal to param group 2."));

    // The count is right this time, but one unknown name still voids the whole result.
    EXPECT_EQ(RegexMatchExtensions::ReplaceGroups(pattern, input, {{"key", "pace"}, {"value", "7"}, {"nope", "x"}}),
              std::nullopt);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Group Name: nope hasn't matched."));

    EXPECT_EQ(RegexMatchExtensions::ReplaceGroups("(unclosed", input, {}), std::nullopt);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "does not compile"));
}

TEST(RegexMatchExtensionsTest, ReplaceGroupsKeepsEachGroupInPlaceWhenLengthsChange) {
    const char* const pattern = R"((?<key>\w+)=(?<value>\d+))";
    const std::string input = "set speed=12;";
    struct Case {
        std::vector<RegexMatchExtensions::GroupValue> groups;
        std::string expected;
    };
    // Only the number of values has to agree with the groups; names may repeat. The third case
    // goes from "speed=12" to "p=12", "p=7" and then "pace=7", so each step must find its group
    // where the earlier ones moved it. In the last case, emptying "0" at the end wipes out both
    // earlier replacements.
    for (const Case& c : {
             // The whole match first keeps its text, so the groups after it still find theirs.
             Case{{{"0", "speed=12"}, {"key", "pace"}, {"value", "7"}}, "set pace=7;"},
             Case{{{"0", "speed=12"}, {"value", "12345"}, {"key", "s"}}, "set s=12345;"},
             Case{{{"key", "p"}, {"value", "7"}, {"key", "pace"}}, "set pace=7;"},
             Case{{{"value", "7"}, {"key", "pace"}, {"0", ""}}, "set ;"},
         }) {
        EXPECT_EQ(RegexMatchExtensions::ReplaceGroups(pattern, input, c.groups), c.expected);
    }
}

TEST(RegexGroupReplacerTest, EveryMatchHasItsNamedGroupsReplaced) {
    const std::string input = "a=1, bb=22, ccc=333";
    const std::vector<RegexMatch> matches = MatchesOf(R"((?<key>\w+)=(?<value>\d+)(?<unit>px)?)", input);
    ASSERT_EQ(matches.size(), 3u);

    // The first rule for a name wins, an empty value leaves the group, a group without a match is not
    // touched (nothing is put at the start of the text for it).
    const std::vector<GroupReplaceInfo> infos{
        {"value", "<v>"}, {"value", "ignored"}, {"key", ""}, {"unit", "em"}, {"other", "x"}};
    EXPECT_EQ(RegexGroupReplacer::ReplaceGroups(matches, infos, input), "a=<v>, bb=<v>, ccc=<v>");
    // The matches hold offsets into the original input, and every replacement here changes a
    // length, so later offsets must be corrected for earlier changes.
    EXPECT_EQ(RegexGroupReplacer::ReplaceGroups(matches, {{"key", "k"}, {"value", "12345"}}, input),
              "k=12345, k=12345, k=12345");
    EXPECT_EQ(RegexGroupReplacer::ReplaceGroups(matches, {}, input), input);
    EXPECT_EQ(RegexGroupReplacer::ReplaceGroups({}, {{"key", "k"}}, input), input);
}

}  // namespace
