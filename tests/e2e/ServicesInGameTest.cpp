// The platform services in the running game: they start at launch, the network check holds a player
// without network, and the advertisements the game asks for show the simulated advertisement (the one at
// start-up, and the rewarded one of the out-of-moves offer, which, watched to its end, continues the game
// with a fresh tray).
#include <random>

#include "GameRunFixture.h"
#include "GreedyPlayer.h"
#include "engine/ui/Text.h"
#include "sdk/ads/SimulatedAdPanel.h"
#include "sdk/ads/UiAdPresenter.h"
#include "sdk/common/SdkServices.h"
#include "services/SDK.h"

namespace ornath::e2e {
namespace {

class ServicesInGameTest : public GameRunFixture {
protected:
    sdk::UiAdPresenter& Presenter() { return *game->Scene().services.adPresenter; }
    // A tip of the overlay showing `text` right now.
    bool TipShown(const std::string& text) { return TextShown(*game->Scene().overlay, text); }
    static bool TextShown(const engine::GameObject& root, const std::string& text) {
        bool shown = false;
        root.VisitSubtree([&](const engine::GameObject& object) {
            if (!object.activeInHierarchy()) return false;
            if (const auto* label = object.GetComponent<engine::Text>(); label && label->text == text)
                shown = true;
            return !shown;
        });
        return shown;
    }
};

TEST_F(ServicesInGameTest, TheServicesStartAtLaunchAndANoNetworkViewHoldsAPlayerWithoutNetwork) {
    online = false;
    closeStartupAd = false;
    Launch();
    EXPECT_TRUE(Orvo::SDK::IsSDK());
    sdk::SdkServices& services = game->Engine().System<sdk::SdkServices>();
    EXPECT_GT(services.LocalAnalyticsService().Recorded().Calls().size(), 0u);

    engine::GameObject* view = game->Scene().framework.noNetworkView;
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->activeInHierarchy());
    EXPECT_TRUE(TextShown(*view, "Please keep the network open"));

    // The network comes back: within a second the view goes.
    services.LocalNetwork().Force(sdk::NetworkReachability::ReachableViaCarrierDataNetwork);
    game->Advance(1.1);
    EXPECT_FALSE(view->activeInHierarchy());
}

TEST_F(ServicesInGameTest,
       ARewardedContinueAfterTheGameOverShowsTheSimulatedAdvertisementAndDealsAFreshTray) {
    // The start-up advertisement comes a moment after the start (and is closed by the player).
    ASSERT_TRUE(Launch());
    PlayTutorial();
    ASSERT_TRUE(game->WaitUntilPlayable());

    std::mt19937 random(Seed);
    for (int moves = 0; Game().GameState() == GameState::Gameplay && moves < 400; ++moves) {
        if (!PlayRandomFit(random)) break;
    }
    ASSERT_EQ(Game().GameState(), GameState::GameOver);
    const std::vector<int> board = FilledIndexes();

    // The out-of-moves offer opens. Without 100 coins the coin continue says so and opens the store; the
    // player backs out of it to the offer.
    ASSERT_EQ(Record().CoinCount().Value(), 0);
    ASSERT_TRUE(game->TapButton("CoinContinue", 4));
    game->Step(3);
    EXPECT_TRUE(TipShown("No Coin."));
    EXPECT_EQ(Game().GameState(), GameState::StoreMenu);
    ASSERT_TRUE(game->TapButton("BackButton", 4));
    EXPECT_EQ(Record().CoinCount().Value(), 0);
    EXPECT_EQ(FilledIndexes(), board);

    // Its rewarded continue shows the simulated advertisement.
    ASSERT_TRUE(game->TapButton("AdContinue", 4));
    game->Step(2);
    ASSERT_TRUE(game->IsAdvertisementShown());
    const auto* panel = Presenter().FullscreenPanel()->GetComponentInChildren<sdk::SimulatedAdPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->CanClose());
    EXPECT_NE(panel->_skipButton.Get(), nullptr) << "a rewarded advertisement may be skipped";

    // Watched to its end and closed: the same board goes on with a tray that fits.
    ASSERT_TRUE(game->CloseAdvertisement(30));
    ASSERT_TRUE(game->WaitUntilPlayable());
    EXPECT_EQ(Game().GameState(), GameState::Gameplay);
    EXPECT_EQ(FilledIndexes(), board);
    ASSERT_FALSE(game->TrayPieces().empty());
    for (Puzzle* piece : game->TrayPieces()) EXPECT_FALSE(game->LegalDrops(*piece).empty());
    EXPECT_TRUE(PlayFirstFit());
}

}  // namespace
}  // namespace ornath::e2e
