// The menus played through the pointer, as a player starting the game without options meets them: a level
// picked from the level list, won, paid by the level reward menu and followed by the next one; the random
// reward popup before the reward menu; and the store, the daily gift, the prize wheel and the social login
// reward met on the main menu.
#include <memory>

#include "GameRunFixture.h"
#include "GreedyPlayer.h"
#include "gameplay/GoalSystem.h"
#include "services/RewardPointsManager.h"

namespace ornath::e2e {
namespace {

using Aim = GreedyPlayer::Aim;
constexpr int kMaxMoves = 150;

class MenusGameTest : public GameRunFixture {
protected:
    // Plays for the goals until the game is over; random reward offers met on the way are given up.
    void PlayLevelToItsEnd() {
        for (int moves = 0; Game().GameState() == GameState::Gameplay && moves < kMaxMoves; ++moves) {
            DismissOffers();
            if (!GreedyPlayer::PlayOne(*game, aim)) break;
        }
    }
    void DismissOffers() {
        while (game->ButtonOnTop("GiveUpButton")) {
            ASSERT_TRUE(game->TapButton("GiveUpButton", 0)) << game->LastFailure();
            game->Advance(0.5);
            if (game->IsAdvertisementShown()) game->CloseAdvertisement(30);
            game->WaitUntilPlayable(2);
        }
    }

    Aim aim = Aim::CollectGoals;
};

TEST_F(MenusGameTest, ALevelPickedFromTheListIsWonPaidTwiceByAnAdvertisementAndTheNextOneFollows) {
    ASSERT_TRUE(LaunchToMainMenu());
    EXPECT_EQ(Game().GameState(), GameState::MainMenu);
    EXPECT_FALSE(game->ButtonOnTop("UIRotateButton")) << "the gameplay screen is hidden under the menus";

    ASSERT_TRUE(game->TapButton("LevelsButton"));
    EXPECT_FALSE(game->ButtonOnTop("LevelButton_1")) << "level 2 is locked";
    ASSERT_TRUE(game->TapButton("LevelButton_0"));
    ASSERT_TRUE(game->WaitUntilPlayable());
    ASSERT_EQ(Game().GameMode(), GameMode::Level);
    EXPECT_EQ(Record().LastPlayLevelId, 1);
    EXPECT_FALSE(game->ButtonOnTop("LevelsButton")) << "the menus faded out";

    PlayLevelToItsEnd();
    ASSERT_EQ(Game().GameState(), GameState::GameOver);
    game->Advance(3.5);  // the win is announced (and saved) 3 s after the last move
    ASSERT_EQ(Record().LastPassedLevelId, 1) << "level 1 was not won";

    // The reward menu's doubled claim plays a rewarded advertisement, then 60 coins fly in.
    const int coins = Record().CoinCount().Value();
    ASSERT_TRUE(game->TapButton("ClaimX2Button", 10));
    game->Step(2);
    ASSERT_TRUE(game->IsAdvertisementShown());
    ASSERT_TRUE(game->CloseAdvertisement(30));
    ASSERT_TRUE(game->WaitUntilPlayable());
    EXPECT_EQ(Record().CoinCount().Value(), coins + 60);
    EXPECT_EQ(Record().LastPlayLevelId, 2);

    // Home from the pause menu: the main menu's continue button offers level 2 and starts it.
    ASSERT_TRUE(game->TapButton("PauseButton"));
    ASSERT_TRUE(game->TapButton("Home", 4));
    if (game->IsAdvertisementShown()) game->CloseAdvertisement(30);
    ASSERT_TRUE(WaitForMainMenu());
    ASSERT_TRUE(game->TapButton("UILastLevelButton"));
    ASSERT_TRUE(game->WaitUntilPlayable());
    EXPECT_EQ(Record().LastPlayLevelId, 2);
}

TEST_F(MenusGameTest, AWonLevelOffersTheRandomRewardBeforeTheRewardMenuAndGivingItUpPaysNothing) {
    randomRewardOffers = true;
    ASSERT_TRUE(LaunchToMainMenu());
    ASSERT_TRUE(game->TapButton("LevelsButton"));
    ASSERT_TRUE(game->TapButton("LevelButton_0"));
    ASSERT_TRUE(game->WaitUntilPlayable());
    PlayLevelToItsEnd();
    game->Advance(3.5);
    ASSERT_EQ(Record().LastPassedLevelId, 1);

    // From here on the pacing always offers (a rewarded advertisement is ready and no cool-down runs).
    RewardPointsManager::Instance().SetDraw([](int lo, int) { return lo; });
    const int coins = Record().CoinCount().Value();
    const int refreshes = Record().RefreshCount().Value();
    const int rotations = Record().RotateCount().Value();
    const int credits = Record().Credits().Value();
    ASSERT_TRUE(game->TapButton("GiveUpButton", 10)) << "no random reward popup after the win";
    game->Advance(0.5);
    if (game->IsAdvertisementShown()) {
        ASSERT_TRUE(game->CloseAdvertisement(30));
    }
    EXPECT_EQ(Record().CoinCount().Value(), coins) << "giving up pays nothing";
    EXPECT_EQ(Record().RefreshCount().Value() + Record().RotateCount().Value(), refreshes + rotations);
    EXPECT_EQ(Record().Credits().Value(), credits);

    // The reward menu follows the popup.
    ASSERT_TRUE(game->TapButton("ClaimButton", 4));
    ASSERT_TRUE(game->WaitUntilPlayable());
    EXPECT_EQ(Record().CoinCount().Value(), coins + 30);
    EXPECT_EQ(Record().LastPlayLevelId, 2);
}

TEST_F(MenusGameTest, TheStoreTheDailyGiftThePrizeWheelAndTheLoginRewardAllPayFromTheMainMenu) {
    ASSERT_TRUE(LaunchToMainMenu());

    ASSERT_TRUE(game->TapButton("StoreButton"));
    game->Advance(0.3);
    EXPECT_EQ(Game().GameState(), GameState::StoreMenu);
    EXPECT_FALSE(game->ButtonOnTop("PlayButton")) << "the store covers the main menu";
    ASSERT_TRUE(game->TapButton("FreeButton"));
    game->Advance(2);
    EXPECT_EQ(Record().CoinCount().Value(), 50) << "the store's daily free coins";
    ASSERT_TRUE(game->TapButton("BackButton"));
    ASSERT_TRUE(WaitForMainMenu());
    EXPECT_EQ(Game().GameState(), GameState::MainMenu);

    // The first day's login gift: 20 coins once the burst has landed.
    ASSERT_TRUE(game->TapButton("DailyGiftButton"));
    ASSERT_TRUE(game->TapButton("ClaimButton", 2));
    game->Advance(1.5);
    EXPECT_EQ(Record().CoinCount().Value(), 70);
    ASSERT_TRUE(game->TapButton("ExitButton"));
    game->Advance(0.5);
    if (game->IsAdvertisementShown()) {
        ASSERT_TRUE(game->CloseAdvertisement(30));
    }
    ASSERT_TRUE(WaitForMainMenu());

    // The day's free spin grants the segment it stops on.
    const int before =
        Record().CoinCount().Value() + Record().RefreshCount().Value() + Record().RotateCount().Value();
    ASSERT_TRUE(game->TapButton("PrizeWheelButton"));
    ASSERT_TRUE(game->TapButton("FreeDrawButton", 2));
    EXPECT_FALSE(game->ButtonOnTop("ExitButton")) << "no leaving mid-spin";
    game->Advance(6);
    EXPECT_GT(Record().CoinCount().Value() + Record().RefreshCount().Value() + Record().RotateCount().Value(),
              before);
    ASSERT_TRUE(game->TapButton("ExitButton"));
    game->Advance(0.5);
    if (game->IsAdvertisementShown()) {
        ASSERT_TRUE(game->CloseAdvertisement(30));
    }
    ASSERT_TRUE(WaitForMainMenu());

    // The social login reward pays 1000 coins once; the button is gone for good, also after a restart.
    const int coins = Record().CoinCount().Value();
    ASSERT_TRUE(game->TapButton("FBLoginBtn"));
    game->Advance(2.5);
    EXPECT_EQ(Record().CoinCount().Value(), coins + 1000);
    EXPECT_FALSE(game->ButtonOnTop("FBLoginBtn"));
    ASSERT_TRUE(LaunchToMainMenu());
    EXPECT_FALSE(game->ButtonOnTop("FBLoginBtn"));
    EXPECT_EQ(Record().CoinCount().Value(), coins + 1000);
}

}  // namespace
}  // namespace ornath::e2e
