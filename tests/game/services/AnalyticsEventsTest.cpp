/*
 * Checks which events reach attribution and which reach analytics, and how the table of names and
 * tokens decides the first. Tests load a short table text, send events and compare the calls
 * recorded by the local services. Analytics gets events only once it is marked ready, while
 * attribution needs a token for the name. The first win of a level is remembered in the
 * preferences, so it outlasts a restart.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ServicesTestFixture.h"
#include "services/AnalyticsEvents.h"
#include "services/AttributionEventTable.h"

namespace {

class AnalyticsEventsTest : public ServicesTestFixture {
protected:
    AttributionEventTable& Table() { return AttributionEventTable::Instance(); }
    // Keeps the first argument of each recorded TrackEvent call, in sending order, so tests can
    // compare order as well as content.
    std::vector<std::string> Tokens() {
        std::vector<std::string> tokens;
        for (const auto& call : Sdk().LocalAttributionService().Recorded().Calls()) {
            if (call.name == "TrackEvent") tokens.push_back(call.args.front());
        }
        return tokens;
    }
};

struct TableCase {
    const char* name;
    const char* text;
    // An expected nullopt means the name is absent, while an empty string means it is present
    // without a token.
    std::vector<std::pair<std::string, std::optional<std::string>>> lookups;
};

// GoogleTest finds this overload by the argument's type and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const TableCase& c, std::ostream* os) {
    *os << c.name;
}

class AttributionTableTest : public AnalyticsEventsTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(AttributionTableTest, ReadsPairsOfLinesUpToAnEmptyOrRepeatedName) {
    const TableCase& c = GetParam();
    Table().ReadText(c.text);
    for (const auto& [name, token] : c.lookups) EXPECT_EQ(Table().GetContentByKey(name), token) << name;
}

// Lines are taken in pairs, name then token. In EmptyThirdLineStops, a takes t1, then the next
// name is empty, so reading ends and neither x nor b is stored. In
// RepeatedNameStopsAndKeepsTheFirstToken the second a ends reading, so t9 is ignored and b is
// never reached. A final name with no line after it is kept with an empty token.
INSTANTIATE_TEST_SUITE_P(
    Texts, AttributionTableTest,
    ::testing::Values(
        TableCase{"Pairs", "a\nt1\nb\nt2\n", {{"a", "t1"}, {"b", "t2"}, {"", std::nullopt}}},
        TableCase{"EmptyThirdLineStops",
                  "a\nt1\n\nx\nb\nt2",
                  {{"a", "t1"}, {"b", std::nullopt}, {"x", std::nullopt}}},
        TableCase{"RepeatedNameStopsAndKeepsTheFirstToken",
                  "a\nt1\na\nt9\nb\nt2",
                  {{"a", "t1"}, {"b", std::nullopt}}},
        TableCase{"LastNameWithoutToken", "a\nt1\nb", {{"a", "t1"}, {"b", ""}}},
        TableCase{"CarriageReturnsStayInTheLine", "a\r\nt1\r\n", {{"a", std::nullopt}, {"a\r", "t1\r"}}},
        TableCase{"Empty", "", {{"a", std::nullopt}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalyticsEventsTest, TheShippedTableIsReadWhenTheTableIsFirstUsed) {
    EXPECT_GT(Table().Count(), 10);
    EXPECT_TRUE(Table().GetContentByKey("GameEnd").has_value());
    EXPECT_TRUE(Table().GetContentByKey("fix_game_0007").has_value());
    EXPECT_FALSE(Table().GetContentByKey("no such event").has_value());
}

TEST_F(AnalyticsEventsTest, SendReachesAttributionBeforeAnalyticsIsReadyAndAdEventsWaitForIt) {
    Table().ReadText("VL_Rewarded_Loading\ntokload\nGameBegin\ntokbegin");
    AnalyticsEvents::Send("VL_Rewarded_Loading");
    // Dropped rather than queued: the final list holds a single VL_Rewarded_WillShow, the one sent
    // after analytics is ready.
    AnalyticsEvents::SendAdEvent("VL_Rewarded_WillShow", "game_fail", "UIGameFailMenu");
    AnalyticsEvents::Send("VL_Interstitial_Loading");  // no token
    EXPECT_EQ(Tokens(), std::vector<std::string>{"tokload"});
    EXPECT_TRUE(AnalyticsNames().empty());

    AnalyticsEvents::SetAnalyticsReady(true);
    AnalyticsEvents::SendAdEvent("VL_Rewarded_WillShow", "game_fail", "UIGameFailMenu");
    AnalyticsEvents::GameBegin("level_mode", "3", 0);
    EXPECT_EQ(Tokens(), (std::vector<std::string>{"tokload", "tokbegin"}))
        << "ad events never go to attribution";
    EXPECT_EQ(Sdk().LocalAnalyticsService().Recorded().Calls().front().args,
              (std::vector<std::string>{"VL_Rewarded_WillShow", "ad_scenes=game_fail",
                                        "ad_position=UIGameFailMenu"}));
    EXPECT_EQ(AnalyticsNames(), (std::vector<std::string>{"VL_Rewarded_WillShow", "GameBegin"}));
}

TEST_F(AnalyticsEventsTest, ALevelsFirstWinIsSentOncePerInstallation) {
    Table().ReadText("fix_game_0007\ntok7\nGameEnd\ntokend");
    AnalyticsEvents::SetAnalyticsReady(true);
    AnalyticsEvents::GameEnd("level_mode", "7", 1);
    AnalyticsEvents::GameEnd("level_mode", "7", 1);
    // The first win's token comes before the GameEnd token, and only once for two wins. The win
    // event does not appear among the analytics names below.
    EXPECT_EQ(Tokens(), (std::vector<std::string>{"tok7", "tokend", "tokend"}));
    EXPECT_EQ(AnalyticsNames(), (std::vector<std::string>{"GameEnd", "GameEnd"}));
    EXPECT_EQ(Prefs().GetInt("fix_game_0007"), 1);

    RestartRun();
    // This text has no GameEnd row, so a repeated first-win event is the one thing that could put
    // a token in the list.
    AttributionEventTable::Instance().ReadText("fix_game_0007\ntok7");
    AnalyticsEvents::GameEnd("level_mode", "7", 1);
    EXPECT_TRUE(Tokens().empty()) << "remembered across runs";
}

TEST_F(AnalyticsEventsTest, OnlyAWonLevelModeGameSendsAFirstWinEvent) {
    // Each game breaks one condition: another mode, a lost game, a mode spelled with a capital,
    // and a level that is not a number. The key for level 0 is checked too, since it would catch
    // the Sudoku game or an x read as 0.
    const struct {
        const char* mode;
        const char* level;
        int result;
    } games[] = {
        {"sudoku_mode", "0", 1}, {"level_mode", "8", 0}, {"Level_mode", "8", 1}, {"level_mode", "x", 1}};
    for (const auto& g : games) AnalyticsEvents::GameEnd(g.mode, g.level, g.result);
    for (const char* key : {"fix_game_0000", "fix_game_0008"}) EXPECT_FALSE(Prefs().HasKey(key)) << key;
}

// Four digits is a minimum width, so 12345 stays whole, and a minus sign is not counted in it. The
// whole text must be a number: "7 " fails on its trailing space, and 99999999999 does not fit a
// 32-bit integer.
TEST(AnalyticsEventsNames, LevelsArePaddedToFourDigitsAndBadTextsGiveNone) {
    EXPECT_EQ(AnalyticsEvents::LevelWinEventName("7"), "fix_game_0007");
    EXPECT_EQ(AnalyticsEvents::LevelWinEventName("123"), "fix_game_0123");
    EXPECT_EQ(AnalyticsEvents::LevelWinEventName("12345"), "fix_game_12345");
    EXPECT_EQ(AnalyticsEvents::LevelWinEventName("-1"), "fix_game_-0001");
    for (const char* bad : {"", "seven", "7 ", "3.5", "99999999999"}) {
        EXPECT_EQ(AnalyticsEvents::LevelWinEventName(bad), std::nullopt) << bad;
    }
}

}  // namespace
