/*
 * Pins down the JSON helpers: reading typed members with defaults, parsing text within a depth
 * limit, clamping numbers, describing values briefly and mapping enums to names. The rule behind
 * the readers is that a member which is missing or of the wrong kind makes the call return false
 * and leaves the caller's variable as it was. Tests therefore preset the output to a recognisable
 * value and check both the return value and that variable. Parsing reports failure through its
 * result and does not throw.
 */
#include "engine/util/Json.h"

#include <array>

#include <gtest/gtest.h>

#include "support/HostileJson.h"

namespace engine {
namespace {

const nlohmann::json& Record() {
    // Parsed once on the first call and shared by reference, so tests must treat it as read-only.
    static const nlohmann::json record = nlohmann::json::parse(R"({
        "int": 3, "negative": -4, "whole": 3.0, "fraction": 2.5, "huge": 1e12, "tooHuge": 1e300,
        "unsigned": 18446744073709551615, "text": "abc", "flag": true, "nothing": null,
        "list": [1, 2], "object": {"a": 1}
    })");
    return record;
}

// Reads `key` into a field preset to `sentinel` and reports whether it was left as it was.
template <class T>
::testing::AssertionResult KeepsDefault(std::string_view key, T sentinel) {
    T out = sentinel;
    const bool read = json::Read(Record(), key, out);
    // Both signs are needed: a reader could return false and still have overwritten the field, or
    // return true without changing it.
    if (read || out != sentinel) {
        return ::testing::AssertionFailure() << "member \"" << key << "\" was read (" << read << ")";
    }
    return ::testing::AssertionSuccess();
}

template <class T>
T ReadOk(std::string_view key, T sentinel) {
    // The sentinel should differ from the expected value, or a read that stores nothing would go
    // unnoticed by the caller's comparison.
    T out = sentinel;
    EXPECT_TRUE(json::Read(Record(), key, out)) << key;
    return out;
}

TEST(JsonReadTest, MissingNullAndMistypedMembersKeepTheDefault) {
    // "fraction" (2.5) and "huge" (1e12) are numbers, but an int can't hold them exactly. They are
    // refused, not rounded or cut.
    for (const char* key : {"missing", "nothing", "text", "flag", "fraction", "huge", "list", "object"}) {
        EXPECT_TRUE(KeepsDefault<int>(key, 77));
    }
    for (const char* key : {"missing", "nothing", "int", "text", "list"})
        EXPECT_TRUE(KeepsDefault<bool>(key, false));
    for (const char* key : {"missing", "nothing", "int", "flag", "object"})
        EXPECT_TRUE(KeepsDefault<std::string>(key, "d"));
    for (const char* key : {"missing", "nothing", "text", "flag"})
        EXPECT_TRUE(KeepsDefault<double>(key, 9.5));
    // 1e300 is beyond the range of float, and must not turn into infinity.
    EXPECT_TRUE(KeepsDefault<float>("tooHuge", 1.0f));
    // The value is 2^64 - 1, above the int64_t maximum of 2^63 - 1; a plain conversion could wrap
    // it to -1.
    EXPECT_TRUE(KeepsDefault<int64_t>("unsigned", 5));
    EXPECT_TRUE(KeepsDefault<int64_t>("tooHuge", 5));
}

TEST(JsonReadTest, NumbersConvertWhenTheValueFits) {
    EXPECT_EQ(ReadOk<int>("int", 0), 3);
    EXPECT_EQ(ReadOk<int>("negative", 0), -4);
    EXPECT_EQ(ReadOk<int>("whole", 0), 3);  // some writers emit integers as 3.0
    EXPECT_EQ(ReadOk<int64_t>("huge", 0), 1000000000000);
    EXPECT_FLOAT_EQ(ReadOk<float>("int", 0), 3.0f);
    EXPECT_DOUBLE_EQ(ReadOk<double>("fraction", 0), 2.5);
    EXPECT_EQ(ReadOk<std::string>("text", ""), "abc");
    EXPECT_TRUE(ReadOk<bool>("flag", false));
}

TEST(JsonReadTest, ANonObjectHasNoMembers) {
    int out = 1;
    // A key is never taken as a list index, so "0" finds nothing in an array.
    EXPECT_FALSE(json::Read(nlohmann::json::array({1, 2}), "0", out));
    EXPECT_FALSE(json::Read(nlohmann::json(), "int", out));
    EXPECT_EQ(out, 1);
}

TEST(JsonReadTest, VectorsSkipMistypedElements) {
    const nlohmann::json record = nlohmann::json::parse(
        R"({"ints": [1, "x", 2.0, null, 3.5, 4, true], "names": ["a", 1, "b"], "flags": [true, 0, false],
            "empty": [], "scalar": 5})");
    std::vector<int> ints{9};
    EXPECT_TRUE(json::Read(record, "ints", ints));
    // The old 9 is replaced, not appended to. 2.0 counts as the whole number 2, while "x", null,
    // 3.5 and true are skipped, without failing the read.
    EXPECT_EQ(ints, (std::vector<int>{1, 2, 4}));

    std::vector<std::string> names;
    EXPECT_TRUE(json::Read(record, "names", names));
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));

    std::vector<bool> flags;
    EXPECT_TRUE(json::Read(record, "flags", flags));
    // The number 0 is not taken for false; it is left out.
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));

    std::vector<float> empty{1.0f};
    // An empty list is a successful read that clears the vector, unlike a scalar or missing
    // member, which leaves the old contents alone.
    EXPECT_TRUE(json::Read(record, "empty", empty));
    EXPECT_TRUE(empty.empty());

    std::vector<int> untouched{8, 9};
    EXPECT_FALSE(json::Read(record, "scalar", untouched));
    EXPECT_FALSE(json::Read(record, "missing", untouched));
    EXPECT_EQ(untouched, (std::vector<int>{8, 9}));
}

TEST(JsonParseTest, AcceptsOneDocumentWithOrWithoutByteOrderMark) {
    const auto plain = json::Parse(R"( {"a": 1} )");
    ASSERT_TRUE(plain);
    EXPECT_EQ((*plain)["a"], 1);

    // The first three bytes are the UTF-8 byte order mark, which has to be skipped before parsing.
    const auto marked = json::Parse("\xEF\xBB\xBF{\"a\": 2}");
    ASSERT_TRUE(marked);
    EXPECT_EQ((*marked)["a"], 2);

    EXPECT_TRUE(json::Parse("[1,2]"));
    EXPECT_TRUE(json::Parse("7"));
}

TEST(JsonParseTest, RejectsAnythingElseWithoutThrowing) {
    // Besides broken syntax this covers a mark with nothing after it, a second document after the
    // first, and a string holding a byte that is not valid UTF-8.
    for (const char* text : {"", "   ", "\xEF\xBB\xBF", "{", "{\"a\": 1} trailing", "{\"a\": 1}{}", "nul",
                             "{'a': 1}", "[1,]", "{\"a\": \"\xff\"}"}) {
        EXPECT_FALSE(json::Parse(text)) << text;
    }
    // The explicit length keeps the zero byte and what follows it in the text; built from the bare
    // literal, the view would end after the first four characters.
    EXPECT_FALSE(json::Parse(std::string_view("{\"a\"\0: 1}", 9)));
}

TEST(JsonParseTest, RefusesDocumentsNestedDeeperThanTheLimitWithAReason) {
    using hostile::NestedArrays;
    EXPECT_TRUE(json::ParseDocument(NestedArrays(json::kMaxDepth)));
    // The object is a level too, so only kMaxDepth - 1 arrays fit inside it.
    EXPECT_TRUE(json::ParseDocument(R"({"a": )" + NestedArrays(json::kMaxDepth - 1) + "}"));
    // Brackets inside strings are text, not nesting.
    EXPECT_TRUE(json::ParseDocument("[\"" + std::string(1000, '[') + "\\\"[{\"]"));

    for (const std::string& text :
         {NestedArrays(json::kMaxDepth + 1), R"({"a": )" + NestedArrays(json::kMaxDepth) + "}",
          // A stray closer must not hide the openers after it.
          "]" + NestedArrays(json::kMaxDepth + 1),
          R"({"LevelData": {"Goals": )" + NestedArrays(hostile::kDeepNesting) + "}}",
          // Cut off before the closers: still refused by depth, not by building the tree first.
          std::string(hostile::kDeepNesting, '{')}) {
        const Result<nlohmann::json> parsed = json::ParseDocument(text);
        ASSERT_FALSE(parsed) << text.substr(0, 80);
        // Some of these texts are also malformed, yet each must report the depth, so the nesting
        // check has to come before the syntax check. The number is spelled out here and must
        // change together with the limit.
        EXPECT_EQ(parsed.error(), "nested deeper than 64 levels");
        EXPECT_FALSE(json::Parse(text));
    }
    const Result<nlohmann::json> broken = json::ParseDocument("{\"a\": 1,}");
    ASSERT_FALSE(broken);
    // rfind with position 0 can only match at the start, so this tests for a prefix. What follows
    // it is left open.
    EXPECT_EQ(broken.error().rfind("not valid JSON", 0), 0u) << broken.error();
}

TEST(JsonReadTest, ClampedNumbersStopAtTheEndsOfTheirRange) {
    const nlohmann::json doc = nlohmann::json::parse(
        R"({"small": 5, "big": 2147483648, "huge": 1e300, "low": -1e300, "unsigned": 18446744073709551615,
            "negative": -7, "whole": 12.0, "fraction": 1.5, "text": "9"})");
    // The range is -3 to 100. Numbers outside it land on the nearer end, even those too large for
    // an int, such as 2147483648. A fraction or a string has no clamped value and gives nullopt.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"small", 5},           {"big", 100},     {"huge", 100}, {"low", -3},
        {"unsigned", 100},      {"negative", -3}, {"whole", 12}, {"fraction", std::nullopt},
        {"text", std::nullopt},
    };
    for (const auto& [key, expected] : cases) {
        // The document is const, so indexing it does not insert: each key in the table above must
        // exist in it.
        EXPECT_EQ(json::AsClamped(doc[key], -3, 100), expected) << key;
        int out = 42;
        EXPECT_EQ(json::ReadClamped(doc, key, out, -3, 100), expected.has_value()) << key;
        // 42 is the preset value, which has to survive when there is nothing to clamp.
        EXPECT_EQ(out, expected.value_or(42)) << key;
    }
}

TEST(JsonReadTest, AListIsCutBeforeItsElementsAreRead) {
    const nlohmann::json doc = nlohmann::json::parse(R"({"list": [1, "x", 2, 3, 4]})");
    std::vector<int> out;
    ASSERT_TRUE(json::Read(doc, "list", out, 3));
    EXPECT_EQ(out, (std::vector<int>{1, 2, 3}));  // the element of the wrong kind is skipped
    // Elements are counted whatever their kind, so "x" is among them. A limit above the list's
    // length returns the whole list.
    EXPECT_EQ(json::FirstElements(doc["list"], 2).size(), 2u);
    EXPECT_EQ(json::FirstElements(doc["list"], 99).size(), 5u);
    EXPECT_TRUE(json::FirstElements(doc, 3).empty());  // not a list
}

TEST(JsonBriefTest, DescribesAValueInAFewWordsWhateverItsSize) {
    EXPECT_EQ(json::Brief(nlohmann::json(7)), "7");
    EXPECT_EQ(json::Brief(nlohmann::json("Star")), "\"Star\"");
    EXPECT_EQ(json::Brief(nlohmann::json::array()), "[]");
    // Only the outer elements are counted; the inner list is one of the two.
    EXPECT_EQ(json::Brief(nlohmann::json::parse("[1, [2, 3]]")), "a list of 2");
    EXPECT_EQ(json::Brief(nlohmann::json::parse(R"({"a": 1})")), "an object of 1 members");
    const std::string brief = json::Brief(nlohmann::json(std::string(100000, 'x')));
    EXPECT_LT(brief.size(), 50u);
    EXPECT_NE(brief.find("..."), std::string::npos);
    // Cut on a character boundary: the result is still valid UTF-8 and dumps without replacement.
    const std::string accented = json::Brief(nlohmann::json(std::string(39, 'a') + "\xC3\xA9\xC3\xA9"));
    EXPECT_EQ(accented, "\"" + std::string(39, 'a') + "...\"");
}

// The gap between 1 and 5 is deliberate test data: 2 lies between valid values but belongs to no
// entry, so a mere range check would wrongly accept it.
enum class Tint { Red = 0, Blue = 1, Green = 5 };
constexpr std::array<std::pair<Tint, std::string_view>, 3> kTintNames{
    {{Tint::Red, "Red"}, {Tint::Blue, "Blue"}, {Tint::Green, "Green"}}};

struct EnumCase {
    const char* member;  // JSON text of the member's value
    bool read;
    Tint expected;
};

// Lets GoogleTest show the JSON text of a failing case instead of the struct's bytes.
void PrintTo(const EnumCase& c, std::ostream* out) {
    *out << c.member;
}

class ReadEnumTest : public ::testing::TestWithParam<EnumCase> {};

TEST_P(ReadEnumTest, ReadsByNameOrNumberAndKeepsTheDefaultOtherwise) {
    const nlohmann::json record =
        nlohmann::json::parse(std::string(R"({"tint": )") + GetParam().member + "}");
    // None of the readable cases yields Blue, so Blue afterwards means that the field was left
    // alone.
    Tint out = Tint::Blue;
    EXPECT_EQ(json::ReadEnum(record, "tint", out, kTintNames), GetParam().read);
    EXPECT_EQ(out, GetParam().expected);
}

// Numbers follow the same rule as for int: 5.0 is accepted as 5 and 1.5 is refused. Names match in
// any letter case, but an unknown or empty one is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadEnumTest,
    ::testing::Values(EnumCase{R"("Green")", true, Tint::Green},
                      EnumCase{R"("red")", true, Tint::Red},  // case-insensitive fallback
                      EnumCase{"5", true, Tint::Green}, EnumCase{"0", true, Tint::Red},
                      EnumCase{"5.0", true, Tint::Green},
                      EnumCase{"2", false, Tint::Blue},  // a number not in the table
                      EnumCase{"-1", false, Tint::Blue}, EnumCase{R"("Purple")", false, Tint::Blue},
                      EnumCase{R"("")", false, Tint::Blue}, EnumCase{"null", false, Tint::Blue},
                      EnumCase{"true", false, Tint::Blue}, EnumCase{"1.5", false, Tint::Blue},
                      EnumCase{"[1]", false, Tint::Blue}));

TEST(ReadEnumTest, MissingMemberKeepsTheDefault) {
    Tint out = Tint::Green;
    EXPECT_FALSE(json::ReadEnum(nlohmann::json::object(), "tint", out, kTintNames));
    EXPECT_EQ(out, Tint::Green);
}

TEST(NameOfTest, NamesTableEntriesAndAnswersEmptyOtherwise) {
    EXPECT_EQ(json::NameOf(Tint::Green, kTintNames), "Green");
    // An enum class has int as its underlying type, so 9 is a legal value of Tint even though no
    // enumerator has it. The lookup must cope with such values.
    EXPECT_EQ(json::NameOf(static_cast<Tint>(9), kTintNames), "");
}

}  // namespace
}  // namespace engine
