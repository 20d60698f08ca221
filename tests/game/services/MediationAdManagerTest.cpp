/*
 * Runs the ad manager against a simulated mediation and a fake presenter, and checks the
 * callbacks, analytics events, cooldown and revenue that come out. A test first sets the load
 * outcomes it wants, then starts the ads so that the first loads use them, and only then changes
 * player state or requests an ad. Frames and time are stepped by hand, and finishing the presenter
 * stands for the player closing the ad. The parameterised suites compare complete event lists, so
 * an extra, missing or reordered event fails them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "ServicesTestFixture.h"
#include "engine/time/DateTime.h"
#include "services/AnalyticsEvents.h"
#include "services/MediationAdManager.h"
#include "services/RewardPointsManager.h"

namespace {

using sdk::AdFormat;
using sdk::PresentationResult;
using Outcome = sdk::LocalAdMediation::LoadOutcome;

// Outcomes for interstitial and rewarded loads have to be set before StartAds, because the first
// loads are answered inside it. An app-open default set earlier is overwritten there with no fill.
class MediationAdManagerTest : public ServicesTestFixture {
protected:
    // Starts the mediation and lets the first ads load. App-open ads find no fill here, so none covers the
    // screen unasked. Unless it is the player's first day, the start-up grace period is cleared.
    void StartAds(bool firstDay = false) {
        AnalyticsEvents::SetAnalyticsReady(true);
        Sdk().LocalMediation().SetDefaultLoadOutcome(AdFormat::AppOpen, Outcome::NoFill);
        PlatformServices::Instance().InitAds();
        Engine().Advance(1.5, kFrame);
        // With no stored key the cooldown counts as over, so the first request is not held back.
        // Keeping the key is what makes the first-day test see the grace period.
        if (!firstDay) Prefs().DeleteKey(AdManagerBase::CooldownKey);
    }
    sdk::LocalAdMediation& Mediation() { return Sdk().LocalMediation(); }
    const std::string& InterstitialUnit() { return Sdk().Settings().mediation.interstitialUnitId; }
    const std::string& RewardedUnit() { return Sdk().Settings().mediation.rewardedUnitId; }
    bool Logged(const std::string& name) {
        const auto names = AnalyticsNames();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    // Analytics events after the first `from` ones.
    std::vector<std::string> EventsSince(size_t from) {
        auto names = AnalyticsNames();
        // The start is clamped to the size, so a `from` beyond the end gives an empty list instead
        // of an iterator past the vector.
        return {names.begin() + static_cast<long>(std::min(from, names.size())), names.end()};
    }
    // Ends the ad on screen and runs two frames, so that callbacks, the cooldown and the request
    // for the next ad can be checked as soon as this returns.
    void Close(PresentationResult result) {
        presenter->Finish(result);
        Frame();
        Frame();
    }
};

// --- interstitial ------------------------------------------------------------------------------------

struct InterstitialCase {
    const char* name;
    bool adsRemoved;
    // Sets `isNew` in the player record. Such a player is answered at once and no event is sent,
    // the same as one with ads removed.
    bool newPlayer;
    bool coolingDown;
    const char* position;
    // False makes the start-up load find no fill, so the request meets an empty slot.
    bool ready;
    // Also decides when the callback is due: at the close if the ad is shown, inside the request
    // itself if it is not.
    bool shown;
    std::vector<std::string> events;  // sent by the request itself
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// case type. Without it a failure would print the raw bytes of the struct.
void PrintTo(const InterstitialCase& c, std::ostream* os) {
    *os << c.name;
}

class InterstitialRequestTest : public MediationAdManagerTest,
                                public ::testing::WithParamInterface<InterstitialCase> {};

// Puts one obstacle, or none, in the way of a request and checks that the caller is answered
// exactly once, at the right moment and with the expected events.
TEST_P(InterstitialRequestTest, IsShownOrAnsweredAtOnce) {
    const InterstitialCase& c = GetParam();
    if (!c.ready) Mediation().SetDefaultLoadOutcome(AdFormat::Interstitial, Outcome::NoFill);
    StartAds();
    // Ads are removed only after the start, so an interstitial may already be loaded and the
    // request itself has to respect the removal.
    if (c.adsRemoved) RemoveAds();
    if (c.newPlayer) {
        PlayManStore::Instance().Bean()->isNew = true;
        PlayManStore::Instance().Save();
    }
    // Has to follow StartAds, which deletes the stored cooldown.
    if (c.coolingDown) Ads().SetCooldown(60);

    // Events sent during start-up are left out of the comparison by counting from here.
    const size_t before = AnalyticsNames().size();
    int done = 0;
    bool holdBackSentBeforeDone = false;
    Ads().ShowInterstitial("level_complete", c.position, [&] {
        ++done;
        // Reads the log from inside the callback, the only place where the order of the answer and
        // the hold-back event can be seen.
        holdBackSentBeforeDone = Logged("VL_Interstitial_CD");
    });
    // No frame has run since the request, so these events must have been sent synchronously.
    EXPECT_EQ(EventsSince(before), c.events);
    EXPECT_FALSE(holdBackSentBeforeDone) << "the caller goes on before the hold-back is reported";
    EXPECT_EQ(done, c.shown ? 0 : 1);
    Frame();
    EXPECT_EQ(presenter->IsPresenting(), c.shown);
    if (c.shown) {
        EXPECT_EQ(presenter->Current()->format, AdFormat::Interstitial);
        Close(PresentationResult::Completed);
        EXPECT_EQ(done, 1);
    }
    // Five more seconds give a late or repeated callback the chance to show up.
    Advance(5);
    EXPECT_EQ(done, 1);
}

// The exempt positions pass a running cooldown, and the match is exact: "NextBtn" shows while
// "nextbtn" is held back. Removed ads and new players are turned away before the WillShow event,
// cooldown and missing ads after it. The case names become part of the test names, so they must be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Paths, InterstitialRequestTest,
    ::testing::Values(
        InterstitialCase{"AdsRemoved", true, false, false, "Continue", true, false, {}},
        InterstitialCase{"NewPlayer", false, true, false, "Continue", true, false, {}},
        InterstitialCase{"CoolingDown",
                         false,
                         false,
                         true,
                         "Continue",
                         true,
                         false,
                         {"VL_Interstitial_WillShow", "VL_Interstitial_CD"}},
        InterstitialCase{"CoolingDownExemptNextBtn",
                         false,
                         false,
                         true,
                         "NextBtn",
                         true,
                         true,
                         {"VL_Interstitial_WillShow"}},
        InterstitialCase{"CoolingDownExemptGiveUp",
                         false,
                         false,
                         true,
                         "GiveUpFixObj",
                         true,
                         true,
                         {"VL_Interstitial_WillShow"}},
        InterstitialCase{"ExemptIsCaseSensitive",
                         false,
                         false,
                         true,
                         "nextbtn",
                         true,
                         false,
                         {"VL_Interstitial_WillShow", "VL_Interstitial_CD"}},
        InterstitialCase{"NoneLoaded",
                         false,
                         false,
                         false,
                         "Continue",
                         false,
                         false,
                         {"VL_Interstitial_WillShow", "VL_Interstitial_NoAd"}},
        InterstitialCase{"Ready", false, false, false, "Continue", true, true, {"VL_Interstitial_WillShow"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MediationAdManagerTest, EveryInterstitialRequestIsAnsweredExactlyOnce) {
    StartAds();
    // Shown, then a second request while it is on screen, then a display failure of the next one.
    int first = 0, second = 0, third = 0;
    Ads().ShowInterstitial("Replay", "Replay", [&] { ++first; });
    Frame();
    ASSERT_TRUE(presenter->IsPresenting());
    Ads().ShowInterstitial("Exit", "Exit", [&] { ++second; });
    EXPECT_EQ(second, 1) << "nothing can show while an interstitial covers the screen";
    EXPECT_EQ(first, 0);
    // A click counts as a close here too: the first caller is answered just as after a completed
    // ad.
    Close(PresentationResult::Clicked);
    EXPECT_EQ(first, 1);

    Advance(2);  // the next one loads
    // Queued after the second ad has had time to load, so that it hits the display of that ad and
    // not its load.
    Mediation().PushDisplayFailure(AdFormat::Interstitial);
    Ads().ShowInterstitial("Replay", "Replay", [&] { ++third; });
    Frame();
    Frame();
    EXPECT_EQ(third, 1);
    // The error event shows that the third request got as far as the display and was not answered
    // by the cooldown or a missing ad.
    EXPECT_TRUE(Logged("VL_Interstitial_Show_Error"));

    Advance(10);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(third, 1);
}

TEST_F(MediationAdManagerTest, ClosingAnInterstitialStartsTheCooldownButShowingDoesNot) {
    StartAds();
    // Set explicitly so that the expected end time does not depend on the default gap.
    Ads().interstitialGap = 90;
    // The empty callback also checks that an ad can be shown and closed for a caller that wants no
    // answer.
    Ads().ShowInterstitial("Replay", "Replay", {});
    Frame();
    EXPECT_TRUE(Ads().IsCooldownOver());
    Advance(10);
    Close(PresentationResult::Completed);
    // Measured from the close: the ad was up for ten seconds, so a cooldown begun at the showing
    // would end about ten seconds earlier than this.
    EXPECT_EQ(Ads().GetCooldownTime(), engine::FormatDateTime(clock->Now() + std::chrono::seconds(90)));
}

TEST_F(MediationAdManagerTest, TheFirstDayHoldsTheFirstInterstitialBackForTheGap) {
    StartAds(/*firstDay=*/true);
    int done = 0;
    Ads().ShowInterstitial("Continue", "Continue", [&] { ++done; });
    // The held-back caller is answered inside the call, so the game does not wait for the grace
    // period.
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(Logged("VL_Interstitial_CD"));
    // Together with the 1.5 seconds of StartAds this passes the end of the grace period, and the
    // same position now shows.
    Advance(61);
    Ads().ShowInterstitial("Continue", "Continue", [&] { ++done; });
    Frame();
    EXPECT_TRUE(presenter->IsPresenting());
}

// --- rewarded ----------------------------------------------------------------------------------------

TEST_F(MediationAdManagerTest, AWatchedRewardedAdPaysBeforeItReportsTheCloseAndMovesTheCooldown) {
    StartAds();
    std::vector<std::string> outcome;
    // Both flags start as true, the failing value, so the checks below pass only if the reward
    // callback ran and overwrote them.
    bool closeSentFirst = true;
    bool cooldownMovedFirst = true;
    Ads().ShowRewarded(
        "game_fail", "UIGameFailMenu",
        [&] {
            outcome.push_back("rewarded");
            closeSentFirst = Logged("VL_Rewarded_Close");
            cooldownMovedFirst = !Ads().IsCooldownOver();
        },
        [&] { outcome.push_back("failed"); }, [&] { outcome.push_back("skipped"); });
    // Taken after the request, so the WillShow event it sent is not part of the list compared
    // below.
    const size_t before = AnalyticsNames().size();
    Frame();
    Close(PresentationResult::Completed);

    EXPECT_EQ(outcome, std::vector<std::string>{"rewarded"});
    EXPECT_FALSE(closeSentFirst);
    EXPECT_FALSE(cooldownMovedFirst);
    // The load of the next ad is requested between the reward and the close event, so Loading
    // comes before Close.
    EXPECT_EQ(EventsSince(before), (std::vector<std::string>{"VL_Rewarded_Show_Success", "VL_Rewarded_Reward",
                                                             "VL_Rewarded_Loading", "VL_Rewarded_Close"}));
    EXPECT_FALSE(Ads().IsCooldownOver());

    const auto& calls = Sdk().LocalSecondary().Recorded().Calls();
    std::vector<std::vector<std::string>> adEvents;
    for (const auto& call : calls) {
        // Keeps the calls for rewarded ads only, since other formats report through the same call
        // and would shift the positions checked below.
        if (call.name == "AdEvent" && call.args[1] == "RewardedVideo") adEvents.push_back(call.args);
    }
    // Stops the test here if there are too few entries, because `size() - 3` is unsigned and would
    // wrap round to a huge index.
    ASSERT_GE(adEvents.size(), 3u);
    const std::string sdkName = Sdk().Settings().mediation.adSdkName;
    // Show and reward carry the two request arguments joined by an underscore, while the request
    // for the next ad, which comes last, carries the ad unit id.
    EXPECT_EQ(adEvents[adEvents.size() - 3],
              (std::vector<std::string>{"Show", "RewardedVideo", sdkName, "game_fail_UIGameFailMenu"}));
    EXPECT_EQ(adEvents[adEvents.size() - 2], (std::vector<std::string>{"RewardReceived", "RewardedVideo",
                                                                       sdkName, "game_fail_UIGameFailMenu"}));
    EXPECT_EQ(adEvents.back(),
              (std::vector<std::string>{"Request", "RewardedVideo", sdkName, RewardedUnit()}));
}

TEST_F(MediationAdManagerTest, ClosingARewardedAdMovesTheCooldownByTheRewardedGapNotTheInterstitialOne) {
    StartAds();
    // The two gaps differ so that using the wrong one gives a visibly different end time.
    Ads().interstitialGap = 90;
    Ads().rewardedGap = 25;
    for (PresentationResult close : {PresentationResult::Completed, PresentationResult::Skipped}) {
        SCOPED_TRACE(close == PresentationResult::Completed ? "watched" : "skipped");
        // A cooldown still pending is extended, not replaced. Without this the second pass would
        // add 25 seconds to the roughly 23 left from the first and end about 48 seconds away
        // instead of 25.
        Prefs().DeleteKey(AdManagerBase::CooldownKey);
        Ads().ShowRewarded("game_fail", "UIGameFailMenu", {}, {}, {});
        Frame();
        ASSERT_TRUE(presenter->IsPresenting());
        Close(close);
        EXPECT_EQ(Ads().GetCooldownTime(), engine::FormatDateTime(clock->Now() + std::chrono::seconds(25)));
        Advance(2);  // the next one loads
    }
}

struct RewardedCase {
    const char* name;
    bool adsRemoved;
    bool ready;
    bool displayFails;
    // Used only if the ad reaches the screen; the rows without a load, with a failed display or
    // with ads removed never read it.
    PresentationResult close;
    std::string outcome;
    std::vector<std::string> events;  // from the request to the end
};

void PrintTo(const RewardedCase& c, std::ostream* os) {
    *os << c.name;
}

class RewardedOutcomeTest : public MediationAdManagerTest,
                            public ::testing::WithParamInterface<RewardedCase> {};

// Checks each way a rewarded request can end: one of the three callbacks runs, once, and the event
// list matches from the request to the end.
TEST_P(RewardedOutcomeTest, EndsInExactlyOneOutcome) {
    const RewardedCase& c = GetParam();
    if (!c.ready) Mediation().SetDefaultLoadOutcome(AdFormat::Rewarded, Outcome::NoFill);
    StartAds();
    if (c.adsRemoved) RemoveAds();
    if (c.displayFails) Mediation().PushDisplayFailure(AdFormat::Rewarded);
    // The start-up load has already been answered, so this affects only later loads. In the row
    // without a load the slot is still empty at the request, since the first retry waits two
    // seconds and only 1.5 have passed.
    Mediation().SetDefaultLoadOutcome(AdFormat::Rewarded, Outcome::Fill);

    std::vector<std::string> outcomes;
    const size_t before = AnalyticsNames().size();
    Ads().ShowRewarded(
        "level_complete", "UILevelRewardMenu_claim_x2_button", [&] { outcomes.push_back("rewarded"); },
        [&] { outcomes.push_back("failed"); }, [&] { outcomes.push_back("skipped"); });
    Frame();
    // Rows that never present an ad have nothing to close.
    if (presenter->IsPresenting()) Close(c.close);
    Frame();
    // Comparing the whole list catches a missing, a wrong and a doubled outcome in one check.
    EXPECT_EQ(outcomes, std::vector<std::string>{c.outcome});
    EXPECT_EQ(EventsSince(before), c.events);
    Advance(5);
    EXPECT_EQ(outcomes.size(), 1u);
}

// A click still earns the reward, and a skip ends without one. A player with ads removed is
// rewarded without seeing an ad and without a WillShow event. After a failed display the next load
// is requested before the error is reported.
INSTANTIATE_TEST_SUITE_P(
    Paths, RewardedOutcomeTest,
    ::testing::Values(RewardedCase{"Watched",
                                   false,
                                   true,
                                   false,
                                   PresentationResult::Completed,
                                   "rewarded",
                                   {"VL_Rewarded_WillShow", "VL_Rewarded_Show_Success", "VL_Rewarded_Reward",
                                    "VL_Rewarded_Loading", "VL_Rewarded_Close"}},
                      RewardedCase{"ClickedAndWatched",
                                   false,
                                   true,
                                   false,
                                   PresentationResult::Clicked,
                                   "rewarded",
                                   {"VL_Rewarded_WillShow", "VL_Rewarded_Show_Success", "VL_Rewarded_Clicked",
                                    "VL_Rewarded_Reward", "VL_Rewarded_Loading", "VL_Rewarded_Close"}},
                      RewardedCase{"Skipped",
                                   false,
                                   true,
                                   false,
                                   PresentationResult::Skipped,
                                   "skipped",
                                   {"VL_Rewarded_WillShow", "VL_Rewarded_Show_Success", "VL_Rewarded_Skip",
                                    "VL_Rewarded_Loading", "VL_Rewarded_Close"}},
                      RewardedCase{"NoneLoaded",
                                   false,
                                   false,
                                   false,
                                   PresentationResult::Completed,
                                   "failed",
                                   {"VL_Rewarded_WillShow", "VL_Rewarded_NoAd"}},
                      RewardedCase{"DisplayFailed",
                                   false,
                                   true,
                                   true,
                                   PresentationResult::Completed,
                                   "failed",
                                   {"VL_Rewarded_WillShow", "VL_Rewarded_Loading", "VL_Rewarded_Show_Error"}},
                      RewardedCase{"AdsRemoved",
                                   true,
                                   true,
                                   false,
                                   PresentationResult::Completed,
                                   "rewarded",
                                   {"VL_Rewarded_Remove"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MediationAdManagerTest, ARewardedRequestWhileOneIsShowingNeverHearsTheOtherCallersOutcome) {
    StartAds();
    std::vector<std::string> first, second;
    Ads().ShowRewarded(
        "game_fail", "UIGameFailMenu", [&] { first.push_back("rewarded"); },
        [&] { first.push_back("failed"); }, [&] { first.push_back("skipped"); });
    Frame();
    Ads().ShowRewarded(
        "RandomRewardPopupUI", "RandomRewardPopupUI", [&] { second.push_back("rewarded"); },
        [&] { second.push_back("failed"); }, [&] { second.push_back("skipped"); });
    // The second caller fails inside its own call. Its callbacks must not replace those of the ad
    // on screen, which the checks after the close confirm.
    EXPECT_EQ(second, std::vector<std::string>{"failed"});
    Close(PresentationResult::Completed);
    EXPECT_EQ(first, std::vector<std::string>{"rewarded"});
    EXPECT_EQ(second, std::vector<std::string>{"failed"});
}

// --- loading -----------------------------------------------------------------------------------------

TEST_F(MediationAdManagerTest, FailedLoadsRetryWithADoublingDelayUpTo64Seconds) {
    // Set before InitAds, so that the very first load already fails and the delays are counted
    // from failure one.
    Mediation().SetDefaultLoadOutcome(AdFormat::Interstitial, Outcome::NoFill);
    Mediation().SetDefaultLoadOutcome(AdFormat::AppOpen, Outcome::NoFill);
    Mediation().Simulation().loadSeconds = 0;  // answered in the next frame: the gaps are the delays
    PlatformServices::Instance().InitAds();
    std::vector<double> loads;
    int seen = 0;
    // The seven waits add up to 190 seconds. The limit of 12,000 frames, 200 seconds at sixty
    // frames a second, covers them and ends the loop if a retry never comes.
    for (int frame = 0; frame < 60 * 200 && loads.size() < 8; ++frame) {
        Frame();
        const int count = Mediation().Recorded().Count("LoadInterstitial");
        // Notes the game time of the frame in which the load count rose, so each time is exact
        // only to one frame; the tolerance of 0.1 seconds below allows for that.
        if (count > seen) loads.push_back(Engine().time().time);
        seen = count;
    }
    ASSERT_EQ(loads.size(), 8u);
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_NEAR(loads[i + 1] - loads[i], expected[i], 0.1) << "after failure " << i + 1;
    }
}

TEST_F(MediationAdManagerTest, ASuccessfulLoadStartsTheBackOffAgain) {
    // Outcomes are used up in the order pushed: three failures, one fill, then the failure that
    // meets the reload after the close.
    for (int i = 0; i < 3; ++i) Mediation().PushLoadOutcome(AdFormat::Interstitial, Outcome::NoFill);
    Mediation().PushLoadOutcome(AdFormat::Interstitial, Outcome::Fill);
    Mediation().PushLoadOutcome(AdFormat::Interstitial, Outcome::NoFill);
    Mediation().Simulation().loadSeconds = 0;
    StartAds();
    // The three failures wait 2, 4 and 8 seconds, so the fourth load fills after about 14; the
    // extra second is slack.
    Advance(2 + 4 + 8 + 1);
    ASSERT_TRUE(Mediation().IsInterstitialReady(InterstitialUnit()));
    Ads().ShowInterstitial("Replay", "Replay", {});
    Frame();
    Close(PresentationResult::Completed);  // reloads, and that load fails
    const int loadsAfterClose = Mediation().Recorded().Count("LoadInterstitial");
    // The first delay is two seconds, so nothing may load after 1.5 and exactly one load must have
    // followed after 2.5. Without the reset the fourth failure would wait 16 seconds.
    Advance(1.5);
    EXPECT_EQ(Mediation().Recorded().Count("LoadInterstitial"), loadsAfterClose);
    Advance(1);
    EXPECT_EQ(Mediation().Recorded().Count("LoadInterstitial"), loadsAfterClose + 1);
}

TEST_F(MediationAdManagerTest, RetriesWaitInGameTimeAndStandStillWhileTimeIsStopped) {
    Mediation().SetDefaultLoadOutcome(AdFormat::Rewarded, Outcome::NoFill);
    Mediation().Simulation().loadSeconds = 0;
    StartAds();
    const int loads = Mediation().Recorded().Count("LoadRewardedAd");
    // Frames still run at scale zero but game time does not move, so a retry that is already
    // waiting must not fire, even after ten seconds of frames.
    Engine().time().timeScale = 0;
    Engine().Advance(10, kFrame);
    EXPECT_EQ(Mediation().Recorded().Count("LoadRewardedAd"), loads);
    Engine().time().timeScale = 1;
    // Three seconds is longer than the whole first delay of two, so the retry is due however much
    // of it had passed before the stop.
    Engine().Advance(3, kFrame);
    EXPECT_GT(Mediation().Recorded().Count("LoadRewardedAd"), loads);
}

// --- revenue -----------------------------------------------------------------------------------------

TEST_F(MediationAdManagerTest, RevenueGoesOneFifthToAttributionAndWholeToTheRewardPoints) {
    Mediation().Simulation().rewardedRevenue = 0.01;
    Mediation().Simulation().interstitialRevenue = 0.0125;
    StartAds();
    RewardPointsManager& points = RewardPointsManager::Instance();
    // The counters are read first and compared as differences, so the test does not depend on what
    // they hold at the start.
    const int lastRewarded = points.LastRewardedRevenue();
    const int sinceReward = points.RevenueSinceReward();

    Ads().ShowInterstitial("Replay", "Replay", {});
    Frame();
    Close(PresentationResult::Completed);
    const sdk::SdkCall* revenue = Sdk().LocalAttributionService().Recorded().Last("TrackAdRevenue");
    ASSERT_NE(revenue, nullptr);
    EXPECT_EQ(revenue->args[0], Sdk().Settings().mediation.adRevenueSource);
    // One fifth of 0.0125 is 0.0025. The reward points take the whole amount in ten-thousandths,
    // which gives the 125 below.
    EXPECT_NEAR(std::stod(revenue->args[1]), 0.0025, 1e-9);
    EXPECT_EQ(revenue->args[2], "USD");
    EXPECT_EQ(revenue->args[4], InterstitialUnit());
    EXPECT_EQ(points.RevenueSinceReward(), sinceReward + 125);
    EXPECT_EQ(points.LastRewardedRevenue(), lastRewarded)
        << "only rewarded ads set the last rewarded revenue";

    Ads().ShowRewarded("game_fail", "UIGameFailMenu", {}, {}, {});
    Frame();
    Close(PresentationResult::Completed);
    // Fetched again because the earlier pointer was taken for the interstitial's call. Here 0.01
    // gives 0.002 for attribution and 100 points.
    revenue = Sdk().LocalAttributionService().Recorded().Last("TrackAdRevenue");
    EXPECT_NEAR(std::stod(revenue->args[1]), 0.002, 1e-9);
    EXPECT_EQ(points.RevenueSinceReward(), sinceReward + 125 + 100);
    EXPECT_EQ(points.LastRewardedRevenue(), 100);
}

// --- banner, MREC, app-open --------------------------------------------------------------------------

TEST_F(MediationAdManagerTest, BannerAndMrecShowOnlyForPlayersWithAdsButAlwaysHide) {
    StartAds();
    const std::string banner = Sdk().Settings().mediation.bannerUnitId;
    const std::string mrec = Sdk().Settings().mediation.mrecUnitId;
    EXPECT_EQ(Mediation().BannerExtraParameter(banner, "adaptive_banner"), "false");
    Ads().ShowBanner("defult", "defult");
    EXPECT_TRUE(Mediation().IsViewVisible(AdFormat::Banner, banner));
    EXPECT_TRUE(Mediation().IsAutoRefreshing(AdFormat::Banner, banner));

    // Removed while the banner is on screen: hiding must still work then, or the banner would stay
    // up for a player who has no ads.
    RemoveAds();
    Ads().ShowMREC("defult", "defult");
    EXPECT_FALSE(Mediation().IsViewVisible(AdFormat::MRec, mrec));
    Ads().HideBanner("RemoveAd", "RemoveAd");
    EXPECT_FALSE(Mediation().IsViewVisible(AdFormat::Banner, banner));
    EXPECT_FALSE(Mediation().IsAutoRefreshing(AdFormat::Banner, banner));
    Ads().ShowBanner("defult", "defult");
    EXPECT_FALSE(Mediation().IsViewVisible(AdFormat::Banner, banner));
}

TEST_F(MediationAdManagerTest, APlayerWithoutAdsAtStartUpGetsNoBannerMrecOrAppOpen) {
    // Comes before the start, unlike in the test above, so the formats are never created or loaded
    // at all.
    RemoveAds();
    StartAds();
    EXPECT_EQ(Mediation().Recorded().Count("CreateBanner"), 0);
    EXPECT_EQ(Mediation().Recorded().Count("CreateMRec"), 0);
    EXPECT_EQ(Mediation().Recorded().Count("LoadAppOpenAd"), 0);
    EXPECT_EQ(Mediation().Recorded().Count("LoadRewardedAd"), 1) << "rewarded ads still load";
}

// Starts the ads by hand, because StartAds would leave the app-open ad without a fill.
TEST_F(MediationAdManagerTest, AnAppOpenAdLoadedWithinTwoSecondsShowsAtStartUp) {
    AnalyticsEvents::SetAnalyticsReady(true);
    PlatformServices::Instance().InitAds();
    // The ad is held until a little after two seconds: nothing shows at 2.1, and it is up by 2.3.
    Engine().Advance(2.1, kFrame);
    EXPECT_FALSE(presenter->IsPresenting());
    Engine().Advance(0.2, kFrame);
    ASSERT_TRUE(presenter->IsPresenting());
    EXPECT_EQ(presenter->Current()->format, AdFormat::AppOpen);
    Close(PresentationResult::Completed);
    EXPECT_EQ(Mediation().Recorded().Count("LoadAppOpenAd"), 2) << "the next one loads when it closes";
}

// The delay is two to the power of the failure count, capped at 64, which the sixth failure
// reaches. Two to the power of 1000 does not fit in a float, so the last check covers the cap for
// counts far beyond it.
TEST(MediationAdManagerRetryDelay, DoublesFromTwoAndStopsAt64) {
    EXPECT_EQ(MediationAdManager::RetryDelay(1), 2.f);
    EXPECT_EQ(MediationAdManager::RetryDelay(6), 64.f);
    EXPECT_EQ(MediationAdManager::RetryDelay(7), 64.f);
    EXPECT_EQ(MediationAdManager::RetryDelay(1000), 64.f);
}

}  // namespace
