/*
 * Checks the log files that the local analytics and attribution services write, one JSON object
 * per line, in the fixture's temporary folder. Most tests drive a service through its public calls
 * and read its file back with JsonLineAppender::ReadLines, so writing and reading are checked
 * together. Answers given through callbacks need a Frame() before they can be seen. Log lines are
 * read with no frame in between, so they must be in the file by the time the logging call returns.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "SdkTestSupport.h"
#include "engine/storage/FileIO.h"
#include "sdk/analytics/LocalAnalytics.h"
#include "sdk/analytics/LocalSecondaryAnalytics.h"
#include "sdk/attribution/LocalAttribution.h"
#include "sdk/common/JsonLineAppender.h"

namespace sdk {
namespace {

using nlohmann::json;
using testing::SdkTest;

class EventLogTest : public SdkTest {};

TEST_F(EventLogTest, AnalyticsEventsReadBackAsOneJsonObjectPerLine) {
    LocalAnalytics analytics(Folder());
    analytics.LogEvent("GameBegin");
    // The quote and the newline in the second value must be escaped when written. A raw newline
    // would split this record over two lines, and neither half would parse.
    analytics.LogEvent("VL_Interstitial_CD", {{"ad_scenes", "Replay"}, {"ad_position", "Re\"play\n"}});

    const auto lines = JsonLineAppender::ReadLines(Folder() / "analytics.log");
    ASSERT_EQ(lines.size(), 2u);
    // Comparing the whole object also shows that an event logged without parameters gets no
    // "params" member.
    EXPECT_EQ(lines[0], json({{"event", "GameBegin"}}));
    EXPECT_EQ(lines[1]["event"], "VL_Interstitial_CD");
    EXPECT_EQ(lines[1]["params"], json({{"ad_scenes", "Replay"}, {"ad_position", "Re\"play\n"}}));

    // Parameters keep the caller's order in the file.
    const std::string text = engine::ReadTextFile(analytics.LogFile()).value();
    // The parsed objects cannot show the order, because nlohmann::json sorts its keys. Sorted,
    // ad_position would come before ad_scenes, so this raw text check fails if the caller's order
    // is lost.
    EXPECT_LT(text.find("ad_scenes"), text.find("ad_position"));
}

TEST_F(EventLogTest, ARunAppendsToWhatEarlierRunsWrote) {
    {
        // The inner scope ends the first logger before the second opens the same file, as a
        // restart would.
        LocalAnalytics first(Folder());
        first.LogEvent("one");
    }
    LocalAnalytics second(Folder());
    second.LogEvent("two");
    const auto lines = JsonLineAppender::ReadLines(second.LogFile());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["event"], "two");
}

TEST_F(EventLogTest, DisabledCollectionWritesNothing) {
    LocalAnalytics analytics(Folder());
    analytics.SetAnalyticsCollectionEnabled(false);
    // An event logged while collection is off is counted, not kept for later: switching collection
    // on again does not bring it back.
    analytics.LogEvent("dropped");
    analytics.SetAnalyticsCollectionEnabled(true);
    analytics.LogEvent("kept");
    const auto lines = JsonLineAppender::ReadLines(analytics.LogFile());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "kept");
    EXPECT_EQ(analytics.DroppedEvents(), 1);
}

TEST_F(EventLogTest, ADamagedLineDoesNotHideTheOthers) {
    const auto file = Folder() / "analytics.log";
    // The second record lacks its closing quote and brace, so it alone fails to parse, and "c"
    // moves up to index 1. The stream is a temporary, so the file is flushed and closed before
    // ReadLines opens it.
    std::ofstream(file) << "{\"event\":\"a\"}\n{\"event\":\"b\n{\"event\":\"c\"}\n";
    const auto lines = JsonLineAppender::ReadLines(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["event"], "c");
}

TEST_F(EventLogTest, AFailedAppendIsAnsweredNotThrown) {
    std::filesystem::create_directory(Folder() / "blocked.log");  // a folder where the file should be
    JsonLineAppender appender(Folder() / "blocked.log");
    EXPECT_FALSE(appender.Append({{"event", "x"}}).ok());
    EXPECT_FALSE(appender.Append({{"event", "y"}}).ok());
}

TEST_F(EventLogTest, SecondaryAnalyticsWritesAdEventsAndAnswersConsentLater) {
    LocalSecondaryAnalytics analytics(Folder(), "game-key", "secret-key");
    analytics.SetTrackingAnswer(TrackingAuthorization::Denied);
    std::optional<TrackingAuthorization> answer;
    analytics.RequestTrackingAuthorization([&](TrackingAuthorization a) { answer = a; });
    // The callback must not run inside the request itself, so callers can finish their own set-up
    // first.
    EXPECT_FALSE(answer.has_value());
    Frame();
    // An empty optional never equals a plain value, so this also fails if no answer came.
    EXPECT_EQ(answer, TrackingAuthorization::Denied);

    analytics.Initialize();
    analytics.SetCustomUserId("uuid-1");
    analytics.AdEvent(AdAction::Show, AdEventType::RewardedVideo, "local_mediation",
                      "game_fail_UIGameFailMenu");
    const auto lines = JsonLineAppender::ReadLines(Folder() / "analytics2.log");
    // One line means that Initialize and SetCustomUserId write no records of their own.
    ASSERT_EQ(lines.size(), 1u);
    // Enumerators are written by name, and whole-object equality rules out extra members such as
    // the keys or the user id.
    EXPECT_EQ(lines[0], json({{"event", "ad"},
                              {"action", "Show"},
                              {"adType", "RewardedVideo"},
                              {"adSdkName", "local_mediation"},
                              {"placement", "game_fail_UIGameFailMenu"}}));
    EXPECT_TRUE(analytics.IsInitialized());
    EXPECT_EQ(analytics.CustomUserId(), "uuid-1");
}

TEST_F(EventLogTest, AttributionRecordsEventsRevenueAndLifecycleButNeverTheAppToken) {
    LocalAttribution attribution(Folder());
    // Set before Start, this parameter is expected back in the "session" object of the event
    // tracked later.
    attribution.AddSessionCallbackParameter("Velkar_USER_ID", "uuid-1");
    std::optional<AttributionInfo> changed;
    AttributionConfig config;
    config.appToken = "apptoken1234";
    config.environment = AttributionEnvironment::Production;
    config.logLevel = AttributionLogLevel::Suppress;
    config.onAttributionChanged = [&](const AttributionInfo& info) { changed = info; };
    attribution.Start(config);
    EXPECT_FALSE(attribution.Attribution().has_value());
    Frame();
    ASSERT_TRUE(changed.has_value());
    EXPECT_EQ(changed->trackerName, "Organic");
    EXPECT_EQ(attribution.Attribution()->trackerName, "Organic");

    AttributionEvent purchase("k3f9qa");
    purchase.SetRevenue(2.99, "USD");
    attribution.TrackEvent(purchase);
    AttributionAdRevenue revenue("local_mediation_sdk");
    revenue.SetRevenue(0.002, "USD");
    revenue.adRevenueNetwork = "LocalAds";
    revenue.adRevenueUnit = "abeec12975fd5591";
    attribution.TrackAdRevenue(revenue);
    attribution.OnPause();
    attribution.OnResume();

    const auto lines = JsonLineAppender::ReadLines(Folder() / "attribution.log");
    // The five lines are start, event, ad revenue, pause and resume. Neither the session parameter
    // nor the attribution change adds one.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["type"], "start");
    EXPECT_EQ(lines[0]["environment"], "production");
    EXPECT_EQ(lines[1]["token"], "k3f9qa");
    EXPECT_DOUBLE_EQ(lines[1]["revenue"].get<double>(), 2.99);
    EXPECT_EQ(lines[1]["currency"], "USD");
    EXPECT_EQ(lines[1]["session"]["Velkar_USER_ID"], "uuid-1");
    EXPECT_EQ(lines[2]["type"], "ad_revenue");
    EXPECT_DOUBLE_EQ(lines[2]["revenue"].get<double>(), 0.002);
    EXPECT_EQ(lines[2]["unit"], "abeec12975fd5591");
    EXPECT_EQ(lines[3]["type"], "pause");
    EXPECT_EQ(lines[4]["type"], "resume");
    // The search covers the raw text of the file, so it would find the token under any member
    // name.
    EXPECT_EQ(engine::ReadTextFile(attribution.LogFile()).value().find("apptoken1234"), std::string::npos);
}

TEST_F(EventLogTest, AnEventWithoutRevenueCarriesNone) {
    LocalAttribution attribution(Folder());
    attribution.TrackEvent(AttributionEvent("abc123"));
    const auto lines = JsonLineAppender::ReadLines(attribution.LogFile());
    ASSERT_EQ(lines.size(), 1u);
    // The list is const, and operator[] on a const json must not be given a missing key, so
    // contains is used.
    EXPECT_FALSE(lines[0].contains("revenue"));
}

}  // namespace
}  // namespace sdk
