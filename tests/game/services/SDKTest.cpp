#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ServicesTestFixture.h"
#include "services/AnalyticsEvents.h"
#include "services/IAPManager.h"
#include "services/RewardPointsManager.h"
#include "services/SDK.h"

namespace {

using sdk::AdFormat;
using FetchOutcome = sdk::LocalRemoteConfig::FetchOutcome;

class SDKTest : public ServicesTestFixture {
protected:
    // The component starts calling the services inside AddComponent, so outcomes, delays, files
    // and stored flags have to be in place before this call.
    Orvo::SDK& AddFacade() { return Scene().CreateGameObject("SDK").AddComponent<Orvo::SDK>(); }
    // Names come in call order, so comparing the whole list checks order and repetition together.
    std::vector<std::string> RemoteCalls() { return Sdk().LocalRemote().Recorded().Names(); }
    // Lets the services answer and the first ads load; an app-open ad shown at start-up is closed.
    void Settle() {
        Engine().Advance(3, kFrame);
        // The presenter is in manual mode, so an ad stays on screen until Finish is called. Left
        // open, it would make later full-screen ads fail to display.
        if (presenter->IsPresenting()) presenter->Finish(sdk::PresentationResult::Completed);
        // Time for the closing to be handled and the next ad to load; the come-back test needs an
        // app-open ad ready at this point.
        Engine().Advance(2, kFrame);
    }
};

TEST_F(SDKTest, StartsTheServicesAtCreationAndTheCloudSuiteOnlyAfterItsDependencyCheck) {
    AddFacade();
    // At once, without waiting: the player record, the ads with the player's id, the store, the check, the
    // social login.
    EXPECT_EQ(Sdk().LocalMediation().UserId(), PlayManStore::Instance().GetUuid());
    EXPECT_EQ(Sdk().LocalMediation().Recorded().Count("InitializeSdk"), 1);
    EXPECT_EQ(Sdk().LocalSecondary().CustomUserId(), PlayManStore::Instance().GetUuid());
    EXPECT_EQ(Sdk().LocalStore().Recorded().Count("Initialize"), 1);
    EXPECT_EQ(Sdk().LocalCloud().Recorded().Count("CheckAndFixDependenciesAsync"), 1);
    EXPECT_EQ(Sdk().LocalSocial().Recorded().Count("Init"), 1);
    EXPECT_TRUE(RemoteCalls().empty()) << "nothing of the cloud suite before its check has answered";
    EXPECT_FALSE(AnalyticsEvents::AnalyticsReady());
    EXPECT_FALSE(Sdk().LocalSecondary().IsInitialized());

    // The check was asked for in AddFacade and its answer is handled within this one frame, which
    // is why the expectations below differ from those above.
    Frame();
    EXPECT_TRUE(Sdk().LocalSecondary().IsInitialized()) << "started on the first frame";
    EXPECT_TRUE(AnalyticsEvents::AnalyticsReady());
    // ActivateAsync is absent because the fetch has not answered after one frame. It appears as
    // the third call once a test has settled.
    EXPECT_EQ(RemoteCalls(), (std::vector<std::string>{"SetDefaultsAsync", "FetchAsync"}));
    // The recording holds the keys of the defaults in the order they were given, not their values.
    EXPECT_EQ(Sdk().LocalRemote().Recorded().Last("SetDefaultsAsync")->args,
              (std::vector<std::string>{"ads_gap", "ads_gap_reward", "ads_time", "ads_random",
                                        "ads_fix_time_second", "ads_level_pass", "xxxs_fixTmpTime",
                                        "xxxs_minRdm"}));
    EXPECT_EQ(Sdk().LocalRemote().Recorded().Last("FetchAsync")->args, std::vector<std::string>{"0"});
    EXPECT_EQ(Sdk().LocalAnalyticsService().UserId(), PlayManStore::Instance().GetUuid());
    EXPECT_EQ(Sdk().LocalAnalyticsService().UserProperty(sdk::IAnalytics::kUserPropertySignUpMethod),
              "Google");
    EXPECT_EQ(Sdk().LocalAnalyticsService().SessionTimeout(), std::chrono::minutes(30));
    Settle();
    EXPECT_EQ(Sdk().LocalSocial().ActivationsSent(), 1);
}

// One fetch and what must be in force after it: three fields of the ad manager and MinRdm of the
// reward points.
struct RemoteCase {
    const char* name;
    FetchOutcome outcome;
    const char* file;  // the remote configuration served, or null for none
    int interstitialGap;
    int rewardedGap;
    int adsRandom;
    int minRdm;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in
// failure messages instead of the struct's raw bytes.
void PrintTo(const RemoteCase& c, std::ostream* os) {
    *os << c.name;
}

class SDKRemoteValuesTest : public SDKTest, public ::testing::WithParamInterface<RemoteCase> {};

// The ad manager starts from 11/22/33 here, so a value that was not handed over is plain to see.
TEST_P(SDKRemoteValuesTest, ReachTheAdManagerAndRewardPointsOnlyAfterASuccessfulFetch) {
    const RemoteCase& c = GetParam();
    // With no file written, a successful fetch has nothing to serve and yields the defaults.
    if (c.file) WriteData(sdk::LocalRemoteConfig::kOverrideFileName, c.file);
    Sdk().LocalRemote().SetNextFetchOutcome(c.outcome);
    Ads().interstitialGap = 11;
    Ads().rewardedGap = 22;
    Ads().adsRandom = 33;
    AddFacade();
    Frame();
    EXPECT_EQ(Ads().interstitialGap, 11) << "nothing before the fetch has answered";
    Settle();
    EXPECT_EQ(Ads().interstitialGap, c.interstitialGap);
    EXPECT_EQ(Ads().rewardedGap, c.rewardedGap);
    EXPECT_EQ(Ads().adsRandom, c.adsRandom);
    // MinRdm has no planted start value: 100 stands both before a fetch and with the defaults. The
    // ServedValues case, which expects 5, is the one that shows it being handed over.
    EXPECT_EQ(RewardPointsManager::Instance().Config().MinRdm, c.minRdm);
}

// The sentinels tell "nothing handed over" (11, 22, 33) from "defaults handed over" (60, 60, 50).
// A damaged file with a successful fetch gives the defaults. Out of range, 99999999999 becomes the
// largest int, a gap of -5 becomes 0, while ads_random may go down to the smallest int. Fields are
// judged one by one: "soon" and 12.5 leave 11 and 22 alone, yet 8 is taken. The pacing object is
// judged as a whole: FixTmpSec -1 also discards its valid MinRdm 5.
INSTANTIATE_TEST_SUITE_P(
    Fetches, SDKRemoteValuesTest,
    ::testing::Values(
        RemoteCase{"DefaultsAfterSuccess", FetchOutcome::Success, nullptr, 60, 60, 50, 100},
        RemoteCase{"ServedValues", FetchOutcome::Success,
                   R"({"ads_gap": 120, "ads_gap_reward": 30, "ads_random": 7, "xxxx_XBane": {"MinRdm": 5}})",
                   120, 30, 7, 5},
        RemoteCase{"Failed", FetchOutcome::Failure, R"({"ads_gap": 120})", 11, 22, 33, 100},
        RemoteCase{"Throttled", FetchOutcome::Throttled, R"({"ads_gap": 120})", 11, 22, 33, 100},
        RemoteCase{"Pending", FetchOutcome::Pending, R"({"ads_gap": 120})", 11, 22, 33, 100},
        RemoteCase{"OutOfRangeIsClamped", FetchOutcome::Success,
                   R"({"ads_gap": 99999999999, "ads_gap_reward": -5, "ads_random": -99999999999})",
                   2147483647, 0, -2147483647 - 1, 100},
        RemoteCase{
            "NotWholeNumbersLeaveTheirField", FetchOutcome::Success,
            R"({"ads_gap": "soon", "ads_gap_reward": 12.5, "ads_random": 8, "xxxx_XBane": "not json"})", 11,
            22, 8, 100},
        RemoteCase{"NegativeCooldownRejectsThePacing", FetchOutcome::Success,
                   R"({"xxxx_XBane": {"MinRdm": 5, "FixTmpSec": -1}})", 60, 60, 50, 100},
        RemoteCase{"DamagedFileKeepsTheDefaults", FetchOutcome::Success, "{ads_gap: 120", 60, 60, 50, 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SDKTest, AFailedDependencyCheckLeavesTheCloudSuiteOutButAdsAndPurchasesStart) {
    // Has to come before AddFacade, which asks for the check at once.
    Sdk().LocalCloud().SetStatus(sdk::DependencyStatus::UnavailableMissing);
    Ads().interstitialGap = 11;
    AddFacade();
    Settle();
    EXPECT_TRUE(RemoteCalls().empty());
    EXPECT_FALSE(AnalyticsEvents::AnalyticsReady());
    // Still the planted 11: without the cloud suite not even the default gap of 60 is handed over.
    EXPECT_EQ(Ads().interstitialGap, 11);
    EXPECT_TRUE(Sdk().LocalMediation().IsInitialized());
    EXPECT_TRUE(IAPManager::Instance().IsInitialized());
}

TEST_F(SDKTest, ASecondFacadeRemovesItselfAndStartsNothing) {
    Orvo::SDK& first = AddFacade();
    engine::GameObject& second = Scene().CreateGameObject("SDK again");
    second.AddComponent<Orvo::SDK>();
    // The handle turns false when its object is destroyed, so the removal can be checked without
    // touching the object itself.
    const engine::Handle<engine::GameObject> secondHandle(&second);
    Settle();
    EXPECT_FALSE(secondHandle);
    EXPECT_EQ(Sdk().LocalMediation().Recorded().Count("InitializeSdk"), 1);
    EXPECT_EQ(Sdk().LocalStore().Recorded().Count("Initialize"), 1);
    EXPECT_EQ(Sdk().LocalCloud().Recorded().Count("CheckAndFixDependenciesAsync"), 1);
    // Each step appears once, so the second component neither repeated the fetch nor activated its
    // result again.
    EXPECT_EQ(RemoteCalls(), (std::vector<std::string>{"SetDefaultsAsync", "FetchAsync", "ActivateAsync"}));
    EXPECT_EQ(IAPManager::Instance().InitListenerCount(), 1) << "the first facade keeps listening";
    EXPECT_TRUE(first.isActiveAndEnabled());
}

struct OwnershipCase {
    const char* name;
    // Pasted as raw JSON between the brackets, so an entry carries its own quotes and an empty
    // string gives an empty list.
    const char* owned;  // the ledger's owned list
    // The flag in the player record before the store answers, as if set in an earlier run.
    bool storedFlag;
    bool expectedFlag;
};

void PrintTo(const OwnershipCase& c, std::ostream* os) {
    *os << c.name;
}

class SDKOwnershipTest : public SDKTest, public ::testing::WithParamInterface<OwnershipCase> {};

// The store's answer both sets and clears the flag. The banner check needs both flags: in
// NeitherClearsAStoredFlag the flag ends up false, yet no banner shows, because ads were off when
// the component started.
TEST_P(SDKOwnershipTest, TheAdRemovalFlagFollowsTheStore) {
    const OwnershipCase& c = GetParam();
    WriteData(sdk::PurchaseLedger::kFileName, std::string(R"({"version": 1, "owned": [)") + c.owned + "]}");
    if (c.storedFlag) RemoveAds();
    Sdk().LocalStore().SetInitSeconds(1.5);  // after the banner exists
    AddFacade();
    // Stops at 1.3 s, before the store's answer at 1.5 s. The later 0.5 s brings the total to 1.8
    // s, past it.
    Engine().Advance(1.3, kFrame);
    const std::string banner = Sdk().Settings().mediation.bannerUnitId;
    Ads().ShowBanner("defult", "defult");
    EXPECT_EQ(PlayManStore::Instance().IsAdRemoved(), c.storedFlag) << "untouched before the store answers";
    Engine().Advance(0.5, kFrame);
    EXPECT_EQ(PlayManStore::Instance().IsAdRemoved(), c.expectedFlag);
    // Hidden when the flag gets set; never created for a player whose ads were off at start-up.
    EXPECT_EQ(Sdk().LocalMediation().IsViewVisible(AdFormat::Banner, banner),
              !c.expectedFlag && !c.storedFlag);

    // A new engine and a new player record over the same data folder, so the flag can only come
    // from what was saved.
    RestartRun();  // the flag was saved
    EXPECT_EQ(PlayManStore::Instance().IsAdRemoved(), c.expectedFlag);
}

// Two different products remove ads. "remove_ads_pack" does not, although it begins with
// "remove_ads": the whole id has to match.
INSTANTIATE_TEST_SUITE_P(Products, SDKOwnershipTest,
                         ::testing::Values(OwnershipCase{"RemoveAds", R"("remove_ads")", false, true},
                                           OwnershipCase{"ToolsPack03", R"("tools_pack_03")", false, true},
                                           OwnershipCase{"NeitherClearsAStoredFlag", "", true, false},
                                           OwnershipCase{"OtherProductsDoNotCount", R"("remove_ads_pack")",
                                                         false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A failure is not the same as an answer without products. An empty owned list clears a stored
// flag, but a store that could not start says nothing about ownership, so the flag must survive.
TEST_F(SDKTest, AFailedStoreLeavesTheFlagAlone) {
    RemoveAds();
    Sdk().LocalStore().FailNextInitialize();
    AddFacade();
    Settle();
    EXPECT_TRUE(PlayManStore::Instance().IsAdRemoved());
}

struct ComeBackCase {
    const char* name;
    int secondsAway;
    int requests;
};

void PrintTo(const ComeBackCase& c, std::ostream* os) {
    *os << c.name;
}

class SDKComeBackTest : public SDKTest, public ::testing::WithParamInterface<ComeBackCase> {};

TEST_P(SDKComeBackTest, AsksForAnAppOpenAdAfter45SecondsAway) {
    const ComeBackCase& c = GetParam();
    Prefs().DeleteKey(AdManagerBase::CooldownKey);
    AddFacade();
    Settle();
    // Without a ready ad, a count of zero could mean a missing ad instead of an absence that was
    // too short.
    ASSERT_TRUE(Sdk().LocalMediation().IsAppOpenAdReady(Sdk().Settings().mediation.appOpenUnitId));
    // Start-up may already have shown an app-open ad, so the test counts the difference.
    const int before = Sdk().LocalMediation().Recorded().Count("ShowAppOpenAd");

    Engine().ApplicationPause(true);
    EXPECT_TRUE(Sdk().LocalAttributionService().IsPaused());
    // No engine frame runs here, so the absence has to be measured on the calendar clock, not in
    // engine time.
    clock->Advance(std::chrono::seconds(c.secondsAway));
    Engine().ApplicationPause(false);
    EXPECT_FALSE(Sdk().LocalAttributionService().IsPaused());
    // Checked without stepping a frame: the request is made inside the resume call.
    EXPECT_EQ(Sdk().LocalMediation().Recorded().Count("ShowAppOpenAd") - before, c.requests);
}

// 44 and 45 seconds pin the limit: 45 itself already counts as long enough.
INSTANTIATE_TEST_SUITE_P(Away, SDKComeBackTest,
                         ::testing::Values(ComeBackCase{"FortyFourSeconds", 44, 0},
                                           ComeBackCase{"FortyFiveSeconds", 45, 1},
                                           ComeBackCase{"AnHour", 3600, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SDKTest, AResumeBeforeAnyPauseAlsoAsksButNotForPlayersWithoutAds) {
    AddFacade();
    Settle();
    const int before = Sdk().LocalMediation().Recorded().Count("ShowAppOpenAd");
    // With no pause before it there is no time away to measure, and the component asks all the
    // same.
    Engine().ApplicationPause(false);
    EXPECT_EQ(Sdk().LocalMediation().Recorded().Count("ShowAppOpenAd"), before + 1);
    // Closes the ad in manual mode so that it is not still on screen during the second half.
    presenter->Finish(sdk::PresentationResult::Completed);
    Settle();

    RemoveAds();
    const int shown = Sdk().LocalMediation().Recorded().Count("ShowAppOpenAd");
    Engine().ApplicationPause(true);
    // Far beyond the 45 seconds, so the length of the absence cannot explain the missing request.
    clock->Advance(std::chrono::minutes(5));
    Engine().ApplicationPause(false);
    EXPECT_EQ(Sdk().LocalMediation().Recorded().Count("ShowAppOpenAd"), shown);
}

TEST_F(SDKTest, TheSocialOverlayStopsTimeWhileItHidesTheGame) {
    AddFacade();
    Settle();
    // The argument says whether the game is visible: false stops time, true lets it run again.
    Sdk().LocalSocial().SimulateOverlay(false);
    Frame();
    EXPECT_EQ(Engine().time().timeScale, 0.f);
    Sdk().LocalSocial().SimulateOverlay(true);
    Frame();
    EXPECT_EQ(Engine().time().timeScale, 1.f);
}

TEST_F(SDKTest, TheTrackingQuestionStartsTheSecondAnalyticsWhateverTheAnswer) {
    for (const auto answer : {sdk::TrackingAuthorization::Denied, sdk::TrackingAuthorization::Authorized}) {
        // Gives each answer its own engine and recordings; otherwise the request count of the
        // second round would include the first.
        RestartRun();
        Sdk().LocalSecondary().SetTrackingAnswer(answer);
        // The flag is set through the callback because adding the component starts it; set
        // afterwards, it could come too late for the question.
        Scene().CreateGameObject("SDK").AddComponentWith<Orvo::SDK>(
            [](Orvo::SDK& s) { s._askTrackingConsent = true; });
        Frame();
        EXPECT_EQ(Sdk().LocalSecondary().Recorded().Count("RequestTrackingAuthorization"), 1);
        // The analytics wait for the answer here, so they are checked after three frames instead
        // of the one that suffices without the question.
        Frame();
        Frame();
        EXPECT_TRUE(Sdk().LocalSecondary().IsInitialized()) << sdk::NameOf(answer);
    }
}

}  // namespace
