/*
 * Checks how a periodic network check and the no-network view divide their work: the check shows
 * the view to players who have ads, and the view hides itself once the network is back. Tests
 * build the scene with a given reachability, then change it and step time across the check's
 * ten-second interval.
 */
#include <gtest/gtest.h>

#include "ServicesTestFixture.h"
#include "engine/ui/Text.h"
#include "services/CheckNetworkCtr.h"
#include "services/NoNetworkView.h"

namespace {

using sdk::NetworkReachability;

class NetworkCheckTest : public ServicesTestFixture {
protected:
    // The no-network view (inactive, with its message label) and the check, as the scene holds them.
    void BuildScene(NetworkReachability reachability) {
        // Reachability is forced before the components exist, because the check acts as soon as it
        // is added.
        Network(reachability);
        engine::GameObject& view = Scene().CreateUIObject("NotNetworkView");
        engine::GameObject& label = Scene().CreateUIObject("con", &view);
        engine::Text& text = label.AddComponent<engine::Text>();
        view.SetActive(false);
        view.AddComponentWith<Orvo::UI::NoNetworkView>([&](Orvo::UI::NoNetworkView& v) { v.con = &text; });
        _view = &view;
        _label = &text;
        Scene()
            .CreateGameObject("CheckNetwork")
            .AddComponentWith<Orvo::UI::CheckNetworkCtr>(
                [&](Orvo::UI::CheckNetworkCtr& c) { c.NotNetworkView = &view; });
    }
    void Network(NetworkReachability reachability) { Sdk().LocalNetwork().Force(reachability); }
    bool ViewShown() { return _view->activeSelf(); }

    engine::Handle<engine::GameObject> _view;
    engine::Handle<engine::Text> _label;
};

TEST_F(NetworkCheckTest, APlayerWithAdsAndNoNetworkIsHeldOnTheViewAtOnce) {
    BuildScene(NetworkReachability::NotReachable);
    EXPECT_TRUE(ViewShown());
    EXPECT_EQ(_label->text, "Please keep the network open");
    Advance(30);
    EXPECT_TRUE(ViewShown());
}

TEST_F(NetworkCheckTest, APlayerWithoutAdsIsNeverBlocked) {
    RemoveAds();
    BuildScene(NetworkReachability::NotReachable);
    // Long enough for the check at the start and those at ten and twenty seconds.
    Advance(25);
    EXPECT_FALSE(ViewShown());
}

TEST_F(NetworkCheckTest, ALostNetworkShowsTheViewAtTheNextTenSecondCheck) {
    BuildScene(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_FALSE(ViewShown());
    Advance(2);
    Network(NetworkReachability::NotReachable);
    // At 9.5 seconds the loss is not yet noticed; one second later the ten-second check has
    // passed.
    Advance(7.5);
    EXPECT_FALSE(ViewShown());
    Advance(1);
    EXPECT_TRUE(ViewShown());
}

TEST_F(NetworkCheckTest, TheViewHidesItselfWithinASecondOfTheNetworkComingBack) {
    BuildScene(NetworkReachability::NotReachable);
    Advance(3.5);
    // Time stands at 3.5 seconds, so only the view's own polling can hide it by 4.5.
    Network(NetworkReachability::ReachableViaLocalAreaNetwork);
    Advance(1);
    EXPECT_FALSE(ViewShown()) << "well before the next ten-second check";
}

TEST_F(NetworkCheckTest, BuyingAdRemovalWhileShownLeavesTheViewToHideItself) {
    BuildScene(NetworkReachability::NotReachable);
    RemoveAds();
    Advance(20);
    EXPECT_TRUE(ViewShown()) << "the check no longer touches the view";
    Network(NetworkReachability::ReachableViaLocalAreaNetwork);
    Advance(1.1);
    EXPECT_FALSE(ViewShown());
    // A second loss, watched over twenty seconds, shows that the check stays off for good once ads
    // are removed.
    Network(NetworkReachability::NotReachable);
    Advance(20);
    EXPECT_FALSE(ViewShown());
}

}  // namespace
