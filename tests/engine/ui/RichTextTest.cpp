/*
 * Checks how RichText turns markup into styled runs and how it strips tags. A table pairs markup
 * with the exact runs it has to give, and small builders keep those runs short by leaving the
 * other attributes unset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichText.h"

using namespace engine;

namespace {

using Run = RichText::Run;

// std::nullopt means that no tag set the colour or size for this piece of text.
Run Plain(std::string text) {
    return Run{std::move(text), std::nullopt, std::nullopt, false, false};
}
Run Colored(std::string text, Color c) {
    return Run{std::move(text), c, std::nullopt, false, false};
}
Run Sized(std::string text, int size) {
    return Run{std::move(text), std::nullopt, size, false, false};
}
Run Styled(std::string text, bool bold, bool italic) {
    return Run{std::move(text), std::nullopt, std::nullopt, bold, italic};
}

struct ParseCase {
    // Also becomes part of the test's name through the generator after the table, so it must be
    // unique and made of letters, digits or underscores.
    const char* name;
    const char* markup;
    std::vector<Run> runs;
    friend void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }
};

const Color kRed = Color::FromBytes(0xff, 0, 0);
// The last byte is the alpha, matching the last two digits of #12345678.
const Color kGreenish = Color::FromBytes(0x12, 0x34, 0x56, 0x78);

class RichTextParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParseTest, SplitsIntoStyledRuns) {
    const ParseCase& c = GetParam();
    // Compares the whole list, so run boundaries count too: a stray closing tag and the text on
    // both sides of it have to come back as one run.
    EXPECT_EQ(RichText::Parse(c.markup), c.runs) << c.markup;
}

// Closing a tag ends just its own kind: in boldItalicCrossed the closing b leaves italic on, so c
// is italic without bold. With nested tags of one kind it brings back the outer value, so the size
// goes 10, 20, 10.
INSTANTIATE_TEST_SUITE_P(
    Table, RichTextParseTest,
    ::testing::Values(
        ParseCase{"plain", "Level 12", {Plain("Level 12")}}, ParseCase{"empty", "", {}},
        ParseCase{"hexColor", "a<color=#FF0000>b</color>c", {Plain("a"), Colored("b", kRed), Plain("c")}},
        ParseCase{"hexWithAlpha", "<color=#12345678>x</color>", {Colored("x", kGreenish)}},
        ParseCase{"namedColorAnyCase", "<COLOR=Red>x</color>", {Colored("x", kRed)}},
        ParseCase{"quotedValue", "<color=\"red\">x</color>", {Colored("x", kRed)}},
        ParseCase{"size", "<size=60>+50</size>", {Sized("+50", 60)}},
        ParseCase{"nestedSameKindRestores",
                  "<size=10>a<size=20>b</size>c</size>",
                  {Sized("a", 10), Sized("b", 20), Sized("c", 10)}},
        ParseCase{"boldItalicCrossed",
                  "<b>a<i>b</b>c</i>d",
                  {Styled("a", true, false), Styled("b", true, true), Styled("c", false, true), Plain("d")}},
        ParseCase{"mixed", "<b><color=#FF0000>x</color></b>", {Run{"x", kRed, std::nullopt, true, false}}},
        ParseCase{"unknownTagLiteral", "<u>x</u>", {Plain("<u>x</u>")}},
        ParseCase{"badColorLiteral", "<color=#GG0000>x</color>", {Plain("<color=#GG0000>x</color>")}},
        ParseCase{"badSizeLiteral", "<size=big>x", {Plain("<size=big>x")}},
        ParseCase{"unclosedLastsToTheEnd",
                  "a<b>bold to the end",
                  {Plain("a"), Styled("bold to the end", true, false)}},
        ParseCase{"strayCloseLiteral", "x</b>y", {Plain("x</b>y")}},
        ParseCase{"lessThanInText", "1 < 2 <b>yes</b>", {Plain("1 < 2 "), Styled("yes", true, false)}},
        ParseCase{"unterminatedTag", "a <b", {Plain("a <b")}},
        ParseCase{"emptyRunsDropped", "<b></b><i></i>z", {Plain("z")}},
        ParseCase{"utf8Untouched", "<b>é</b>ü", {Styled("é", true, false), Plain("ü")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RichTextTest, StripTagsKeepsWhatIsShown) {
    // Known tags vanish while the unknown u tags stay as text, the same split that Parse makes.
    EXPECT_EQ(RichText::StripTags("<color=#FFD700><size=50>3</size></color> coins <u>!</u>"),
              "3 coins <u>!</u>");
    EXPECT_EQ(RichText::StripTags("no markup"), "no markup");
}

}  // namespace
