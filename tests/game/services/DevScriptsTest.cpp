/*
 * Runs the developer scripts in a scene and judges them by the analytics names and log lines they
 * leave behind. The demo is run with no interstitial or rewarded ad to show, so it has to finish
 * through its no-ad paths.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ServicesTestFixture.h"
#include "services/AnalyticsEvents.h"
#include "services/Demo.h"
#include "services/PaySdkBridge.h"
#include "services/TestQRLPay.h"
#include "services/ddm.h"

namespace {

class DevScriptsTest : public ServicesTestFixture {};

TEST_F(DevScriptsTest, TheDemoRunsToTheEndWithNoAdsLoaded) {
    // Ad events are not sent to analytics before it is ready, so without this the expected names
    // would be missing.
    AnalyticsEvents::SetAnalyticsReady(true);
    Sdk().LocalMediation().SetDefaultLoadOutcome(sdk::AdFormat::Interstitial,
                                                 sdk::LocalAdMediation::LoadOutcome::NoFill);
    Sdk().LocalMediation().SetDefaultLoadOutcome(sdk::AdFormat::Rewarded,
                                                 sdk::LocalAdMediation::LoadOutcome::NoFill);
    PlatformServices::Instance().InitAds();
    Engine().Advance(0.5, kFrame);
    // Cleared after the ads start, so that a stored cooldown cannot keep the demo's interstitial
    // from being tried.
    Prefs().DeleteKey(AdManagerBase::CooldownKey);

    Scene().CreateGameObject("Demo").AddComponent<Demo>().demoAll();
    const auto names = AnalyticsNames();
    for (const char* expected : {"VL_Interstitial_WillShow", "VL_Interstitial_NoAd", "VL_Rewarded_WillShow",
                                 "VL_Rewarded_NoAd", "GameBegin", "GameEnd"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    }
    EXPECT_FALSE(presenter->IsPresenting());
    // Without an ad the interstitial's and the rewarded ad's not-ready callbacks run at once.
    EXPECT_TRUE(Logged("Demo interstitial done"));
    EXPECT_TRUE(Logged("Demo no ad"));
    // Login and share are checked only after another simulated second, which leaves time for
    // answers that arrive later.
    Engine().Advance(1, kFrame);
    EXPECT_TRUE(Logged("Demo login "));
    EXPECT_TRUE(Logged("Demo share "));
    // No ad was shown, so neither the reward nor the skip callback may have run.
    EXPECT_FALSE(Logged("Demo rewarded"));
    EXPECT_FALSE(Logged("Demo skipped"));
}

TEST_F(DevScriptsTest, ThePaymentTestPrintsTheBridgeAndDdmDoesNothing) {
    engine::GameObject& object = Scene().CreateGameObject("TestScene");
    object.AddComponent<TestQRLPay>();
    object.AddComponent<ddm>();
    // Adding the component prints nothing yet; its start runs with the first frame.
    EXPECT_FALSE(Logged("Nessel QRLPay "));
    Frame();
    EXPECT_TRUE(Logged("Nessel QRLPay initCallBack false ")) << "printed by the script's start";
    EXPECT_EQ(PaySdkBridge::Instance().LogInitState(), "initCallBack false ");
}

}  // namespace
