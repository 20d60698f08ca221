/*
 * Checks how the banner and MREC views share the screen by switching their panels on and off and
 * asking the presenter which format is visible. Ads have to be started first, with enough
 * simulated time for the loads to finish, before a panel is activated.
 */
#include <gtest/gtest.h>

#include "ServicesTestFixture.h"
#include "services/CAdBannerView.h"
#include "services/CAdMRECView.h"

namespace {

using sdk::AdFormat;

class AdViewsTest : public ServicesTestFixture {
protected:
    void SetUp() override {
        // App-open loads get no fill, so no app-open ad is available while the two view formats
        // are checked.
        Sdk().LocalMediation().SetDefaultLoadOutcome(AdFormat::AppOpen,
                                                     sdk::LocalAdMediation::LoadOutcome::NoFill);
    }
    void StartAds() {
        PlatformServices::Instance().InitAds();
        Engine().Advance(1.5, kFrame);
    }
    template <class View>
    engine::GameObject& Panel(const char* name) {
        engine::GameObject& panel = Scene().CreateUIObject(name);
        // Switched off before the view is added, so the view first becomes active when the test
        // calls SetActive(true).
        panel.SetActive(false);
        panel.AddComponent<View>();
        return panel;
    }
    bool Visible(AdFormat format) { return presenter->IsAnyViewVisible(format); }
};

TEST_F(AdViewsTest, AnMrecPanelReplacesTheBannerAndBringsItBackWhenClosed) {
    StartAds();
    engine::GameObject& screen = Panel<CAdBannerView>("GameplayBanner");
    engine::GameObject& popup = Panel<CAdMRECView>("MrecPopup");
    screen.SetActive(true);
    EXPECT_TRUE(Visible(AdFormat::Banner));
    popup.SetActive(true);
    EXPECT_FALSE(Visible(AdFormat::Banner));
    EXPECT_TRUE(Visible(AdFormat::MRec));
    popup.SetActive(false);
    EXPECT_TRUE(Visible(AdFormat::Banner));
    EXPECT_FALSE(Visible(AdFormat::MRec));
    EXPECT_EQ(Sdk().LocalMediation().Recorded().Count("LoadMRec"), 2) << "reloaded after it was hidden";

    // Here the banner's own panel is off, so closing the MREC alone has to bring the banner back.
    screen.SetActive(false);
    popup.SetActive(true);
    popup.SetActive(false);
    EXPECT_TRUE(Visible(AdFormat::Banner)) << "even with no banner view active";
}

TEST_F(AdViewsTest, WithAdsRemovedNeitherViewShowsAnything) {
    StartAds();
    // Ads are removed after they were started, so the views must respect the purchase even with
    // ads already initialised.
    RemoveAds();
    Panel<CAdBannerView>("GameplayBanner").SetActive(true);
    engine::GameObject& popup = Panel<CAdMRECView>("MrecPopup");
    popup.SetActive(true);
    popup.SetActive(false);
    EXPECT_FALSE(Visible(AdFormat::Banner));
    EXPECT_FALSE(Visible(AdFormat::MRec));
}

}  // namespace
