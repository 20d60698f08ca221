/*
 * Exercises the local push, login, crash, cloud and network services, and the queue and scheduler
 * that run delayed callbacks. The usual pattern is to script an outcome, make the request, check
 * that nothing has been answered yet, step the engine and then check the answer. Reachability is
 * tested without an engine, through a forced value and an environment variable that is put back
 * afterwards. The last test starts the services together from the shipped settings and searches
 * their output for the keys.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "SdkTestSupport.h"
#include "engine/storage/FileIO.h"
#include "sdk/analytics/LocalCloudApp.h"
#include "sdk/common/AnswerQueue.h"
#include "sdk/common/JsonLineAppender.h"
#include "sdk/common/SdkScheduler.h"
#include "sdk/common/SdkServices.h"
#include "sdk/crash/LocalCrashReporter.h"
#include "sdk/network/LocalReachability.h"
#include "sdk/push/LocalPushMessaging.h"
#include "sdk/social/LocalSocialLogin.h"
#include "support/LogCapture.h"

namespace sdk {
namespace {

using testing::SdkTest;

class PlatformServicesTest : public SdkTest {};

TEST_F(PlatformServicesTest, DelayedAnswersRunInDueOrderOnEngineTime) {
    std::vector<int> order;
    AnswerQueue answers;
    // The numbers give the expected order. After 0.3 s only the immediate 0 and the 1 due at 0.2 s
    // have run; after 0.6 s the two callbacks due at 0.5 s follow as 2, 3, because equal due times
    // keep their posting order.
    answers.PostAfter(0.5, [&] { order.push_back(2); });
    answers.PostAfter(0.2, [&] { order.push_back(1); });
    answers.PostAfter(0.5, [&] { order.push_back(3); });
    answers.Post([&] { order.push_back(0); });
    // Even Post, which has no delay, waits for a frame instead of running inside the call.
    EXPECT_TRUE(order.empty());
    Advance(0.3);
    EXPECT_EQ(order, (std::vector<int>{0, 1}));
    engine.time().timeScale = 0;  // a paused game does not hold an outside service back
    Advance(0.3);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(PlatformServicesTest, AnswersOfAGoneOrCancelledOwnerAreDropped) {
    int delivered = 0;
    {
        // This queue is destroyed before any frame runs, so both its callbacks must go with it.
        // The counter outlives the queue, so a late call would show up as a wrong count.
        AnswerQueue gone;
        gone.Post([&] { ++delivered; });
        gone.PostAfter(0.1, [&] { ++delivered; });
    }
    AnswerQueue cancelled;
    cancelled.Post([&] { ++delivered; });
    cancelled.CancelAll();
    // CancelAll drops what was waiting but leaves the queue usable. Adding ten keeps the cases
    // apart: 10 means that only this callback ran, while 11 would mean that one dropped callback
    // ran too.
    cancelled.Post([&] { delivered += 10; });
    Advance(0.5);
    EXPECT_EQ(delivered, 10);
}

TEST_F(PlatformServicesTest, SchedulerCancelForgetsATask) {
    SdkScheduler& scheduler = engine.System<SdkScheduler>();
    bool ran = false;
    const auto id = scheduler.After(0.1, [&] { ran = true; });
    scheduler.Cancel(id);
    Advance(0.5);
    EXPECT_FALSE(ran);
    // The cancelled task must leave the scheduler's list, not just be skipped. The count is exact
    // only while nothing else in this engine has work waiting.
    EXPECT_EQ(scheduler.PendingCount(), 0u);
}

struct DependencyCase {
    const char* name;
    DependencyStatus status;
};

// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter. Without
// it the struct would be printed as raw bytes, pointer values included.
void PrintTo(const DependencyCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds GetParam to a fixture that already derives from ::testing::Test.
// TestWithParam would bring in a second Test base.
class DependencyCheckTest : public PlatformServicesTest,
                            public ::testing::WithParamInterface<DependencyCase> {};

TEST_P(DependencyCheckTest, AnswersTheScriptedStatusOnALaterFrame) {
    LocalCloudApp cloud;
    cloud.SetStatus(GetParam().status);
    std::optional<DependencyStatus> answer;
    cloud.CheckAndFixDependenciesAsync([&](DependencyStatus s) { answer = s; });
    EXPECT_FALSE(answer.has_value());
    Frame();
    EXPECT_EQ(answer, GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(Statuses, DependencyCheckTest,
                         ::testing::Values(DependencyCase{"Available", DependencyStatus::Available},
                                           DependencyCase{"Missing", DependencyStatus::UnavailableMissing},
                                           DependencyCase{"Updating", DependencyStatus::UnavailableUpdating}),
                         [](const ::testing::TestParamInfo<DependencyCase>& info) {
                             // Used as the test name suffix, so each name must be unique and free
                             // of spaces and punctuation.
                             return info.param.name;
                         });

TEST_F(PlatformServicesTest, PushTokenIsAnnouncedOnceAndStaysTheSameAcrossRuns) {
    std::string first;
    {
        LocalPushMessaging push(Folder());
        std::vector<std::string> announced;
        push.TokenReceived().Add([&](const std::string& token) { announced.push_back(token); });
        push.GetTokenAsync([&](const TaskResult& r, const std::string& token) {
            EXPECT_TRUE(r.IsCompleted());
            first = token;
        });
        // A request without a callback is accepted, and this second request must not announce the
        // token again: the count below stays at 1.
        push.GetTokenAsync(nullptr);
        Frame();
        ASSERT_EQ(announced.size(), 1u);
        // If the callback never ran, first would still be empty, and the length check below would
        // fail.
        EXPECT_EQ(announced[0], first);
        EXPECT_EQ(first.size(), 32u);
    }
    LocalPushMessaging again(Folder());
    // The second object gives the token at once, without a request or a frame. The same folder is
    // all that both were constructed with.
    EXPECT_EQ(again.Token(), first);
}

TEST_F(PlatformServicesTest, PushPermissionAndMessagesAnswerOnTheMainThread) {
    LocalPushMessaging push(Folder());
    push.SetPermissionGranted(false);
    std::optional<TaskResult> permission;
    push.RequestPermissionAsync([&](const TaskResult& r) { permission = r; });
    std::vector<std::string> titles;
    push.MessageReceived().Add([&](const PushMessage& m) { titles.push_back(m.notification.title); });
    PushMessage message;
    message.notification.title = "Daily gift";
    // The message still arrives although permission was refused above; here the refusal shows only
    // in the permission task's result.
    push.Deliver(message);
    EXPECT_TRUE(titles.empty());
    Frame();
    ASSERT_TRUE(permission.has_value());
    EXPECT_TRUE(permission->IsFaulted());
    EXPECT_EQ(titles, std::vector<std::string>{"Daily gift"});
}

TEST_F(PlatformServicesTest, SocialLoginInitialisesThenLogsIn) {
    LocalSocialLogin social("1234567890");
    bool initialised = false;
    std::vector<bool> overlay;
    // The callback reads IsInitialized() itself, so the state must already have changed when the
    // callback runs, not just by the end of the frame.
    social.Init([&] { initialised = social.IsInitialized(); }, [&](bool shown) { overlay.push_back(shown); });
    EXPECT_FALSE(social.IsInitialized());
    Frame();
    EXPECT_TRUE(initialised);
    social.ActivateApp();
    EXPECT_EQ(social.ActivationsSent(), 1);

    std::vector<SocialLoginResult> results;
    // The scripted outcome serves one login only: the first request is cancelled and the second,
    // made before any frame, succeeds. Answers also keep the order of the requests.
    social.SetNextLoginOutcome(LocalSocialLogin::LoginOutcome::Cancelled);
    social.LogIn({"public_profile"}, [&](const SocialLoginResult& r) { results.push_back(r); });
    social.LogIn({"public_profile"}, [&](const SocialLoginResult& r) { results.push_back(r); });
    social.SimulateOverlay(false);
    social.SimulateOverlay(true);
    Frame();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[0].cancelled);
    EXPECT_TRUE(results[1].Succeeded());
    EXPECT_TRUE(social.IsLoggedIn());
    // The overlay callback was handed over in Init and gets each change in the order it was
    // simulated.
    EXPECT_EQ(overlay, (std::vector<bool>{false, true}));
}

TEST_F(PlatformServicesTest, CrashReportsCarryKeysAndBreadcrumbsOnceStarted) {
    LocalCrashReporter crash(Folder());
    // Recorded before Init, so it must leave no line; the file ends with one record, the later
    // "boom".
    crash.RecordException("early", "before start");
    crash.Init();
    crash.SetUserId("uuid-1");
    crash.SetCustomKey("level", "7");
    crash.Log("opened store");
    crash.RecordException("std::runtime_error", "boom");
    const auto lines = JsonLineAppender::ReadLines(crash.LogFile());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["name"], "std::runtime_error");
    EXPECT_EQ(lines[0]["user"], "uuid-1");
    EXPECT_EQ(lines[0]["keys"]["level"], "7");
    // Breadcrumbs hold only what was passed to Log. The exception recorded before Init does not
    // turn up here either.
    EXPECT_EQ(lines[0]["breadcrumbs"], nlohmann::json::array({"opened store"}));
}

// Restores ORNATH_OFFLINE after a test changes it.
class ScopedOfflineVariable {
public:
    explicit ScopedOfflineVariable(const char* value) {
        // The old value is copied into a string before the change, because setenv and unsetenv may
        // invalidate the pointer that getenv returned.
        if (const char* old = std::getenv(LocalReachability::kOfflineVariable)) _old = old;
        if (value) {
            setenv(LocalReachability::kOfflineVariable, value, 1);
        } else {
            unsetenv(LocalReachability::kOfflineVariable);
        }
    }
    // An unset variable is unset again rather than left as an empty string, which getenv would
    // report as present.
    ~ScopedOfflineVariable() {
        if (_old) {
            setenv(LocalReachability::kOfflineVariable, _old->c_str(), 1);
        } else {
            unsetenv(LocalReachability::kOfflineVariable);
        }
    }

private:
    std::optional<std::string> _old;
};

struct ReachabilityCase {
    const char* name;
    // Null means that the variable is removed for the test, which differs from setting it to an
    // empty text.
    const char* variable;
    std::optional<NetworkReachability> forced;
    std::optional<NetworkReachability> expected;  // none: whatever the system says
};

void PrintTo(const ReachabilityCase& c, std::ostream* os) {
    *os << c.name;
}

class ReachabilityTest : public ::testing::TestWithParam<ReachabilityCase> {};

TEST_P(ReachabilityTest, ForcedAnswersWinOverTheSystem) {
    const ReachabilityCase& c = GetParam();
    // Declared before the reachability object and so destroyed after it: the variable holds its
    // test value for that object's whole life.
    ScopedOfflineVariable variable(c.variable);
    LocalReachability reachability;
    reachability.Force(c.forced);
    // Where a case expects nothing fixed, the system is asked at this moment, so the test passes
    // with or without a network.
    EXPECT_EQ(reachability.Reachability(), c.expected.value_or(LocalReachability::FromSystem()));
}

// The cases fix the precedence: a forced answer beats the variable, and the variable beats the
// system. "1" means offline and "0" online, while a text such as "maybe" is ignored and the system
// decides.
INSTANTIATE_TEST_SUITE_P(
    Sources, ReachabilityTest,
    ::testing::Values(
        ReachabilityCase{"System", nullptr, std::nullopt, std::nullopt},
        ReachabilityCase{"EnvironmentOffline", "1", std::nullopt, NetworkReachability::NotReachable},
        ReachabilityCase{"EnvironmentOnline", "0", std::nullopt,
                         NetworkReachability::ReachableViaLocalAreaNetwork},
        ReachabilityCase{"EnvironmentNonsense", "maybe", std::nullopt, std::nullopt},
        ReachabilityCase{"ForcedOverEnvironment", "1", NetworkReachability::ReachableViaCarrierDataNetwork,
                         NetworkReachability::ReachableViaCarrierDataNetwork}),
    [](const ::testing::TestParamInfo<ReachabilityCase>& info) { return info.param.name; });

// A start-up as the game makes it, with the shipped settings: none of the keys may reach the log or any file.
TEST_F(PlatformServicesTest, KeysFromTheSettingsNeverReachTheLogOrTheDataFolder) {
    // Capturing starts before the services are built, so lines logged while they are set up are
    // searched too.
    engine::LogCapture log;
    SdkServices& services = engine.System<SdkServices>();
    services.Rebuild(SdkSettings::Load(), Folder());
    const SdkSettings& settings = services.Settings();
    // The searches below need real keys: find locates an empty string at position 0 of any text,
    // which would count as a leak.
    ASSERT_FALSE(settings.mediation.sdkKey.empty()) << "the shipped settings hold the keys";

    services.Mediation().SetSdkKey(settings.mediation.sdkKey);
    services.Mediation().InitializeSdk();
    AttributionConfig config;
    config.appToken = settings.attributionAppToken;
    services.Attribution().Start(config);
    services.SecondaryAnalytics().Initialize();
    services.SocialLogin().Init(nullptr, nullptr);
    services.Analytics().LogEvent("GameBegin");
    services.Billing().Initialize(nullptr);
    // Gives delayed start-up answers time to arrive, so that what they log is captured before the
    // search.
    Advance(2);

    const std::vector<std::string> secrets{settings.mediation.sdkKey, settings.attributionAppToken,
                                           settings.secondaryAnalyticsGameKey,
                                           settings.secondaryAnalyticsSecretKey, settings.socialAppId};
    for (const auto& line : log.Lines()) {
        for (const std::string& secret : secrets)
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
    }
    for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
        // Only entries directly in the folder are visited, and one that cannot be read counts as
        // empty text.
        const std::string text = engine::ReadTextFile(entry.path()).value_or("");
        for (const std::string& secret : secrets) {
            EXPECT_EQ(text.find(secret), std::string::npos) << entry.path();
        }
    }
    // Shows that start-up really finished; otherwise the searches could pass simply because little
    // had been written.
    EXPECT_TRUE(services.Mediation().IsInitialized());
    EXPECT_TRUE(services.Billing().IsInitialized());
}

}  // namespace
}  // namespace sdk
