/*
 * Exercises LocalAdMediation, which simulates loading and showing ads, together with a headless
 * presenter that decides how a shown ad ends. Loads and shows are requests: the tests queue
 * outcomes beforehand, make the call, advance time and then compare the names of the events that
 * arrived, in order. Full-screen formats are followed through EventTrace, banners and MRECs
 * through a similar list of names. The recurring rules are that a full-screen show request gets
 * one ending, that a spent ad must be loaded again, and that views outlive a failed reload.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "SdkTestSupport.h"
#include "sdk/ads/HeadlessAdPresenter.h"
#include "sdk/ads/LocalAdMediation.h"

namespace sdk {
namespace {

using testing::SdkTest;
using Outcome = LocalAdMediation::LoadOutcome;

const std::string kRewarded = "abeec12975fd5591";
const std::string kInter = "77bbd142880e8427";
const std::string kBanner = "cb3dea13519a60a0";
const std::string kMrec = "d2bad821df997d52";

// Subscribes to every event of a full-screen format and writes what arrives, in order.
struct EventTrace {
    // Tests clear this after loading when they care only about the events of the show.
    std::vector<std::string> names;
    std::vector<double> revenues;

    // The handlers keep a pointer to this trace, so it must stay at the same address for as long
    // as events can arrive.
    void Watch(FullscreenAdEvents& events) {
        events.OnAdLoadedEvent.Add([this](const std::string&, const AdInfo&) { names.push_back("loaded"); });
        events.OnAdLoadFailedEvent.Add(
            [this](const std::string&, const AdError&) { names.push_back("load failed"); });
        events.OnAdDisplayedEvent.Add(
            [this](const std::string&, const AdInfo&) { names.push_back("displayed"); });
        events.OnAdDisplayFailedEvent.Add(
            [this](const std::string&, const AdError&, const AdInfo&) { names.push_back("display failed"); });
        events.OnAdClickedEvent.Add(
            [this](const std::string&, const AdInfo&) { names.push_back("clicked"); });
        events.OnAdHiddenEvent.Add([this](const std::string&, const AdInfo&) { names.push_back("hidden"); });
        events.OnAdRevenuePaidEvent.Add([this](const std::string&, const AdInfo& info) {
            names.push_back("revenue");
            revenues.push_back(info.revenue);
        });
    }
    void Watch(RewardedAdEvents& events) {
        // The cast selects the overload above. Without it the call would resolve to this same
        // function and recurse without end.
        Watch(static_cast<FullscreenAdEvents&>(events));
        events.OnAdReceivedRewardEvent.Add(
            [this](const std::string&, const AdReward&, const AdInfo&) { names.push_back("reward"); });
    }
};

class AdMediationTest : public SdkTest {
protected:
    AdMediationTest() {
        presenter = std::make_shared<HeadlessAdPresenter>();
        mediation = std::make_unique<LocalAdMediation>(AdSimulation{}, presenter);
        trace.Watch(mediation->RewardedEvents());
    }

    // A load takes more than 0.9 and at most 1.1 seconds, so the ad has been answered on return,
    // whether it filled or failed.
    void LoadRewardedAndWait() {
        mediation->LoadRewardedAd(kRewarded);
        Advance(1.1);
    }

    std::shared_ptr<HeadlessAdPresenter> presenter;
    std::unique_ptr<LocalAdMediation> mediation;
    EventTrace trace;
};

TEST_F(AdMediationTest, LoadCompletesAfterTheDelayNotInsideTheCall) {
    mediation->LoadRewardedAd(kRewarded);
    EXPECT_FALSE(mediation->IsRewardedAdReady(kRewarded));
    EXPECT_TRUE(mediation->IsLoading(AdFormat::Rewarded, kRewarded));
    // Just before and just after the delay: 0.9 s is too early, and the further 0.2 s makes 1.1 s.
    Advance(0.9);
    EXPECT_FALSE(mediation->IsRewardedAdReady(kRewarded));
    EXPECT_TRUE(trace.names.empty());
    Advance(0.2);
    EXPECT_TRUE(mediation->IsRewardedAdReady(kRewarded));
    EXPECT_EQ(trace.names, std::vector<std::string>{"loaded"});
}

TEST_F(AdMediationTest, LoadWhileLoadingOrReadyStartsNoSecondLoad) {
    mediation->LoadRewardedAd(kRewarded);
    Advance(0.5);
    // Asked while the first load is still under way, at 0.5 s. The next request comes at 1.1 s,
    // when the ad is ready.
    mediation->LoadRewardedAd(kRewarded);
    Advance(0.6);
    mediation->LoadRewardedAd(kRewarded);
    // Long enough for a second load, had one been started, to report itself.
    Advance(2);
    EXPECT_EQ(trace.names, std::vector<std::string>{"loaded"});
}

struct RewardedCase {
    const char* name;
    // False leaves the ad unloaded; loadOutcome then plays no part.
    bool load;
    Outcome loadOutcome;
    // Makes the show itself fail although the ad was loaded.
    bool displayFailure;
    // How the presenter closes the ad, if it gets as far as being displayed.
    PresentationResult result;
    std::vector<std::string> expected;  // events after the load events
};

void PrintTo(const RewardedCase& c, std::ostream* os) {
    *os << c.name;
}

class RewardedOrderTest : public AdMediationTest, public ::testing::WithParamInterface<RewardedCase> {};

TEST_P(RewardedOrderTest, CallbacksArriveInTheDocumentedOrder) {
    const RewardedCase& c = GetParam();
    if (c.load) {
        // Outcomes are queued and used up by the next load of that format, so this has to come
        // before the load.
        mediation->PushLoadOutcome(AdFormat::Rewarded, c.loadOutcome);
        LoadRewardedAndWait();
    }
    if (c.displayFailure) mediation->PushDisplayFailure(AdFormat::Rewarded);
    presenter->PushResult(c.result);
    // Drops "loaded" or "load failed", so that the expected list starts with the show.
    trace.names.clear();

    mediation->ShowRewardedAd(kRewarded);
    EXPECT_TRUE(trace.names.empty()) << "nothing is answered inside the call";
    // Covers the whole countdown of 15 seconds, at the end of which the ad closes.
    Advance(16);

    EXPECT_EQ(trace.names, c.expected);
    EXPECT_FALSE(mediation->IsFullscreenAdShowing());
    EXPECT_FALSE(mediation->IsRewardedAdReady(kRewarded)) << "a shown or failed ad is spent";
}

// Revenue and reward depend on the ad being watched to the end: Skipped goes from displayed
// straight to hidden. A click is reported before both and costs neither. The four cases in which
// no ad reaches the screen, whether for lack of a load, a failed load or a failed display, all get
// the single answer "display failed", so a caller waiting for an ending is never left without one.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RewardedOrderTest,
    ::testing::Values(
        RewardedCase{"Watched",
                     true,
                     Outcome::Fill,
                     false,
                     PresentationResult::Completed,
                     {"displayed", "revenue", "reward", "hidden"}},
        RewardedCase{"Clicked",
                     true,
                     Outcome::Fill,
                     false,
                     PresentationResult::Clicked,
                     {"displayed", "clicked", "revenue", "reward", "hidden"}},
        RewardedCase{
            "Skipped", true, Outcome::Fill, false, PresentationResult::Skipped, {"displayed", "hidden"}},
        RewardedCase{
            "NotLoaded", false, Outcome::Fill, false, PresentationResult::Completed, {"display failed"}},
        RewardedCase{
            "LoadFailed", true, Outcome::NoFill, false, PresentationResult::Completed, {"display failed"}},
        RewardedCase{"NetworkError",
                     true,
                     Outcome::NetworkError,
                     false,
                     PresentationResult::Completed,
                     {"display failed"}},
        RewardedCase{
            "DisplayFailed", true, Outcome::Fill, true, PresentationResult::Completed, {"display failed"}}),
    [](const ::testing::TestParamInfo<RewardedCase>& info) { return info.param.name; });

TEST_F(AdMediationTest, LoadFailureIsReportedAndANewLoadCanFollow) {
    mediation->PushLoadOutcome(AdFormat::Rewarded, Outcome::NoFill);
    LoadRewardedAndWait();
    EXPECT_EQ(trace.names, std::vector<std::string>{"load failed"});
    EXPECT_FALSE(mediation->IsRewardedAdReady(kRewarded));
    // The queued NoFill was used up by the first load, so this one falls back to the simulation's
    // normal outcome and fills.
    LoadRewardedAndWait();
    EXPECT_EQ(trace.names, (std::vector<std::string>{"load failed", "loaded"}));
    EXPECT_TRUE(mediation->IsRewardedAdReady(kRewarded));
}

TEST_F(AdMediationTest, SkippingEarlyEndsThePresentationAtOnceWithoutPay) {
    // Manual mode keeps the ad up until Finish is called, so the test can cut it short instead of
    // waiting for the countdown.
    presenter->SetMode(HeadlessAdPresenter::Mode::Manual);
    LoadRewardedAndWait();
    trace.names.clear();
    mediation->ShowRewardedAd(kRewarded);
    Frame();
    ASSERT_TRUE(presenter->IsPresenting());
    EXPECT_TRUE(presenter->Current()->skippable);
    presenter->Finish(PresentationResult::Skipped);
    // The closing is reported in a later frame, not from inside Finish.
    Frame();
    EXPECT_EQ(trace.names, (std::vector<std::string>{"displayed", "hidden"}));
    EXPECT_TRUE(trace.revenues.empty());
}

TEST_F(AdMediationTest, WatchedAdRunsItsCountdownAndPaysTheConfiguredRevenue) {
    // Changed after the service was built: the simulation settings are read when the ad pays, not
    // copied for good at construction.
    mediation->Simulation().rewardedRevenue = 0.0125;
    LoadRewardedAndWait();
    trace.names.clear();
    mediation->ShowRewardedAd(kRewarded);
    // Half a second short of the countdown; the next step takes it to 15.5 s.
    Advance(14.5);
    EXPECT_EQ(trace.names, std::vector<std::string>{"displayed"}) << "the countdown is 15 s";
    Advance(1);
    EXPECT_EQ(trace.revenues, std::vector<double>{0.0125});
}

TEST_F(AdMediationTest, APresenterReportingTwiceIsHeardOnce) {
    presenter->SetMode(HeadlessAdPresenter::Mode::Manual);
    // Hands the closing callback to the test, which can then call it more than once, something
    // HeadlessAdPresenter is not asked to do here.
    struct DoubleReporter : IAdPresenter {
        std::function<void(PresentationResult)> closed;
        void Present(const AdPresentation&, std::function<void(PresentationResult)> onClosed) override {
            closed = std::move(onClosed);
        }
        void ShowAdView(AdFormat, const std::string&, AdViewPosition) override {}
        void HideAdView(AdFormat, const std::string&) override {}
    };
    auto reporter = std::make_shared<DoubleReporter>();
    mediation->SetPresenter(reporter);
    LoadRewardedAndWait();
    trace.names.clear();
    mediation->ShowRewardedAd(kRewarded);
    reporter->closed(PresentationResult::Completed);
    // The second report contradicts the first and is dropped: the reward stays and no second
    // "hidden" follows. Both come before a frame has run, and "displayed" still arrives ahead of
    // the ending.
    reporter->closed(PresentationResult::Skipped);
    Frame();
    EXPECT_EQ(trace.names, (std::vector<std::string>{"displayed", "revenue", "reward", "hidden"}));
}

TEST_F(AdMediationTest, ALateCloseAfterTheServiceIsGoneIsIgnored) {
    presenter->SetMode(HeadlessAdPresenter::Mode::Manual);
    LoadRewardedAndWait();
    mediation->ShowRewardedAd(kRewarded);
    // The presenter is shared with the fixture and lives on, still holding the callback of the ad
    // it is showing.
    mediation.reset();
    presenter->Finish(PresentationResult::Completed);  // must not touch the destroyed service
    Advance(1);
    // Reaching this point is the result: the callback ran without its service and nothing crashed.
    SUCCEED();
}

// Every show request ends in exactly one of hidden or display failed, whatever happens.
struct InterstitialCase {
    const char* name;
    bool ready;
    bool displayFailure;
    // Puts a rewarded ad on screen first, since two full-screen ads cannot be up together.
    bool anotherAdOnScreen;
    const char* ending;
};

void PrintTo(const InterstitialCase& c, std::ostream* os) {
    *os << c.name;
}

class InterstitialEndingTest : public AdMediationTest,
                               public ::testing::WithParamInterface<InterstitialCase> {};

TEST_P(InterstitialEndingTest, EachShowEndsExactlyOnce) {
    const InterstitialCase& c = GetParam();
    // A trace of its own, so that the events of the rewarded ad used as an obstacle are not
    // counted as endings.
    EventTrace inter;
    inter.Watch(mediation->InterstitialEvents());
    if (c.ready) {
        mediation->LoadInterstitial(kInter);
        Advance(1.1);
    }
    if (c.anotherAdOnScreen) {
        presenter->SetMode(HeadlessAdPresenter::Mode::Manual);
        LoadRewardedAndWait();
        // In manual mode this ad stays up while the interstitial is requested.
        mediation->ShowRewardedAd(kRewarded);
    }
    if (c.displayFailure) mediation->PushDisplayFailure(AdFormat::Interstitial);

    mediation->ShowInterstitial(kInter);
    // An interstitial closes by itself after about five seconds, so a watched one has ended by
    // now.
    Advance(6);
    // Takes down the rewarded ad of the AnotherAdUp case. In the others no ad is on screen any
    // more.
    presenter->Finish(PresentationResult::Completed);
    // Leaves room for a second, late ending to show up and spoil the count.
    Advance(6);

    const auto count = [&](const std::string& name) {
        return std::count(inter.names.begin(), inter.names.end(), name);
    };
    // The sum rules out both a missing and a doubled ending; the next check makes sure it is the
    // right one of the two.
    EXPECT_EQ(count("hidden") + count("display failed"), 1);
    EXPECT_EQ(count(c.ending), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, InterstitialEndingTest,
    ::testing::Values(InterstitialCase{"Watched", true, false, false, "hidden"},
                      InterstitialCase{"NotReady", false, false, false, "display failed"},
                      InterstitialCase{"DisplayFailed", true, true, false, "display failed"},
                      InterstitialCase{"AnotherAdUp", true, false, true, "display failed"}),
    [](const ::testing::TestParamInfo<InterstitialCase>& info) { return info.param.name; });

TEST_F(AdMediationTest, InterstitialIsPresentedAsALabelledUnskippableAd) {
    EventTrace inter;
    inter.Watch(mediation->InterstitialEvents());
    mediation->LoadInterstitial(kInter);
    Advance(1.1);
    mediation->ShowInterstitial(kInter);
    // No time has passed since the call: the presenter is handed the ad at once, while the events
    // wait. The ASSERT also protects front() below.
    ASSERT_EQ(presenter->History().size(), 1u);
    const AdPresentation& shown = presenter->History().front();
    EXPECT_EQ(shown.format, AdFormat::Interstitial);
    EXPECT_FALSE(shown.skippable);
    EXPECT_NE(shown.label.find("Simulated advertisement"), std::string::npos);
    Advance(5.1);
    EXPECT_EQ(inter.names, (std::vector<std::string>{"loaded", "displayed", "revenue", "hidden"}));
}

TEST_F(AdMediationTest, InitialisationAnswersLaterAndRecordsNoKey) {
    int initialised = 0;
    mediation->OnSdkInitializedEvent().Add([&](const SdkConfiguration& c) {
        EXPECT_TRUE(c.isSuccessfullyInitialized);
        ++initialised;
    });
    mediation->SetSdkKey("secret-key-value");
    mediation->SetUserId("player-1");
    mediation->InitializeSdk();
    // Asked twice on purpose: the event must still arrive once.
    mediation->InitializeSdk();
    // The answer is not given inside the call, so a listener has time to subscribe after it.
    EXPECT_EQ(initialised, 0);
    Advance(0.5);
    EXPECT_EQ(initialised, 1);
    EXPECT_TRUE(mediation->IsInitialized());
    EXPECT_TRUE(mediation->HasSdkKey());
    EXPECT_EQ(mediation->UserId(), "player-1");
    // HasSdkKey tells that a key was set, but no recorded call may carry its text; "secret" is
    // part of the key passed above.
    for (const SdkCall& call : mediation->Recorded().Calls()) {
        for (const std::string& arg : call.args) EXPECT_EQ(arg.find("secret"), std::string::npos);
    }
}

class AdViewTest : public AdMediationTest {
protected:
    AdViewTest() {
        for (AdViewEvents* events : {&mediation->BannerEvents(), &mediation->MRecEvents()}) {
            // The same handlers serve both formats, so the source is told apart by address. The
            // handlers copy the word, as it ends with this round of the loop.
            const std::string kind = events == &mediation->BannerEvents() ? "banner " : "mrec ";
            events->OnAdLoadedEvent.Add(
                [this, kind](const std::string&, const AdInfo&) { views.push_back(kind + "loaded"); });
            events->OnAdLoadFailedEvent.Add(
                [this, kind](const std::string&, const AdError&) { views.push_back(kind + "load failed"); });
            events->OnAdRevenuePaidEvent.Add(
                [this, kind](const std::string&, const AdInfo&) { views.push_back(kind + "revenue"); });
        }
    }
    std::vector<std::string> views;
};

TEST_F(AdViewTest, BannerLoadsWhenCreatedAndShowsOnlyWhenAsked) {
    mediation->CreateBanner(kBanner, AdViewPosition::BottomCenter);
    mediation->SetBannerExtraParameter(kBanner, "adaptive_banner", "false");
    Advance(1.1);
    EXPECT_EQ(views, std::vector<std::string>{"banner loaded"});
    // The creative is there but the banner is still hidden: creating it starts the load, showing
    // it is a separate step.
    EXPECT_FALSE(presenter->IsViewVisible(AdFormat::Banner, kBanner));

    mediation->ShowBanner(kBanner);
    mediation->StartBannerAutoRefresh(kBanner);
    Frame();
    EXPECT_TRUE(presenter->IsViewVisible(AdFormat::Banner, kBanner));
    EXPECT_TRUE(mediation->IsAutoRefreshing(AdFormat::Banner, kBanner));
    // Revenue comes with the first appearance of a loaded banner, not with the load.
    EXPECT_EQ(views, (std::vector<std::string>{"banner loaded", "banner revenue"}));
    EXPECT_EQ(mediation->BannerExtraParameter(kBanner, "adaptive_banner"), "false");
    EXPECT_EQ(mediation->Recorded().Names(),
              (std::vector<std::string>{"CreateBanner", "SetBannerExtraParameter", "ShowBanner",
                                        "StartBannerAutoRefresh"}));

    mediation->ShowBanner(kBanner);  // already visible: no second impression
    mediation->StopBannerAutoRefresh(kBanner);
    mediation->HideBanner(kBanner);
    Frame();
    EXPECT_FALSE(presenter->IsViewVisible(AdFormat::Banner, kBanner));
    // Still the two events from before: neither the repeated show nor hiding and stopping the
    // refresh adds one.
    EXPECT_EQ(views.size(), 2u);
}

TEST_F(AdViewTest, MRecLoadsOnlyWhenAskedAndPaysWhenItAppearsLoaded) {
    mediation->CreateMRec(kMrec, AdViewPosition::BottomCenter);
    // A banner would have loaded within this time after being created; an MREC waits for LoadMRec.
    Advance(1.1);
    EXPECT_TRUE(views.empty());
    mediation->ShowMRec(kMrec);  // visible before its creative arrives
    mediation->LoadMRec(kMrec);
    // The view is already visible, so the arrival of the creative counts as its appearance and
    // pays right after "loaded".
    Advance(1.1);
    EXPECT_EQ(views, (std::vector<std::string>{"mrec loaded", "mrec revenue"}));

    mediation->HideMRec(kMrec);
    // Queued after the first load has succeeded, so it hits the reload alone.
    mediation->PushLoadOutcome(AdFormat::MRec, Outcome::NoFill);
    mediation->LoadMRec(kMrec);
    Advance(1.1);
    EXPECT_EQ(views.back(), "mrec load failed");
    EXPECT_TRUE(mediation->IsViewLoaded(AdFormat::MRec, kMrec)) << "a failed reload keeps the old creative";
}

// A show or hide for an unknown id must neither create a view nor raise an event; callers may
// therefore hide a view without checking that it exists.
TEST_F(AdViewTest, ViewsThatWereNeverCreatedAreIgnored) {
    mediation->ShowBanner("never-created");
    mediation->HideMRec("never-created");
    Advance(1);
    EXPECT_FALSE(presenter->IsAnyViewVisible(AdFormat::Banner));
    EXPECT_TRUE(views.empty());
}

}  // namespace
}  // namespace sdk

namespace sdk {
namespace {

// The app-open advertisement's words fit the moment: the first of a run greets the launch, the ones after it
// (returns from the background) welcome the player back.
TEST_F(AdMediationTest, TheFirstAppOpenOfARunGreetsTheLaunchAndLaterOnesWelcomeBack) {
    const std::string unit = "app-open-unit";
    presenter->SetMode(HeadlessAdPresenter::Mode::Manual);
    std::vector<std::string> labels;
    // Three rounds, because two would not show whether the greeting keeps changing: the third
    // label has to equal the second.
    for (int i = 0; i < 3; ++i) {
        // Each round loads anew, as an ad that was shown is spent.
        mediation->LoadAppOpenAd(unit);
        Advance(1.1);
        ASSERT_TRUE(mediation->IsAppOpenAdReady(unit));
        mediation->ShowAppOpenAd(unit);
        // Current() is null when nothing is on screen, so this guards the access to the label
        // below.
        ASSERT_NE(presenter->Current(), nullptr);
        labels.push_back(presenter->Current()->label);
        presenter->Finish(PresentationResult::Completed);
        // Lets the closing be processed before the next round asks for a load.
        Advance(0.1);
    }
    EXPECT_NE(labels[0].find("Welcome"), std::string::npos) << labels[0];
    // The first label must not contain "back" anywhere, as "Welcome back" would pass the check for
    // "Welcome" as well.
    EXPECT_EQ(labels[0].find("back"), std::string::npos) << labels[0];
    EXPECT_NE(labels[1].find("Welcome back"), std::string::npos) << labels[1];
    EXPECT_EQ(labels[2], labels[1]);
}

}  // namespace
}  // namespace sdk
