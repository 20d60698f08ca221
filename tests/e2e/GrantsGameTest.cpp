// Grants in whole games: the last level won and claimed leads to the level list, not to a level that does
// not exist; and a game closed while the reward's coins fly keeps them, once.
#include <fstream>
#include <string>

#include "GameRunFixture.h"
#include "GreedyPlayer.h"
#include "bot/BotStrategy.h"
#include "bot/BotView.h"
#include "gameplay/DataManager.h"
#include "gameplay/GoalSystem.h"
#include "gameplay/PuzzleLibrary.h"
#include "screens/UILevelListMenu.h"

namespace ornath::e2e {
namespace {

using Aim = GreedyPlayer::Aim;
constexpr int kMaxMoves = 150;

class GrantsGameTest : public GameRunFixture {
protected:
    // Plays for the goals until the game is over (or the move limit).
    void PlayUntilOver() {
        for (int moves = 0; Game().GameState() == GameState::Gameplay && moves < kMaxMoves; ++moves) {
            if (!GreedyPlayer::PlayOne(*game, Aim::CollectGoals)) break;
        }
    }
    // Plays the running level with the level bot's choice of move until the game is over.
    void BotPlaysUntilOver() {
        const engine::Result<PuzzleLibrary> library = PuzzleLibrary::Load(GameMode::Level);
        const bot::BotLevel level =
            bot::BotView::ReadLevel(GoalSystem::Instance(), library ? library.value() : PuzzleLibrary());
        for (int moves = 0; Game().GameState() == GameState::Gameplay && moves < kMaxMoves; ++moves) {
            if (game->IsAdvertisementShown()) {
                game->CloseAdvertisement(30);
            }
            game->WaitUntilPlayable(5);
            const std::vector<Puzzle*> pieces = game->TrayPieces();
            std::vector<bot::BotPiece> tray;
            for (size_t slot = 0; slot < pieces.size(); ++slot) {
                if (pieces[slot])
                    tray.push_back(bot::BotView::ReadPiece(*pieces[slot], static_cast<int>(slot),
                                                           game->LegalDrops(*pieces[slot])));
            }
            const std::optional<bot::BotChoice> choice =
                bot::BotStrategy::ChooseMove(bot::BotView::ReadBoard(Board()), tray,
                                             bot::BotView::ReadGoals(GoalSystem::Instance()), level);
            if (!choice) break;
            if (!game->Drag(*pieces[static_cast<size_t>(choice->Move.Slot)], choice->Move.Origin)) break;
        }
    }
    // A data folder whose player has passed every level up to `passed`.
    void SavedProgress(int passed) {
        std::ofstream(dir.path() / SaveManager::SaveFileName)
            << R"({"LastPlayLevelId": )" << passed << R"(, "LastPassedLevelId": )" << passed
            << R"(, "CoinCount": {"value": 100}})";
    }
    int SavedCoins() const { return SaveFile()["CoinCount"]["value"].get<int>(); }

    engine::LogCapture log{engine::LogLevel::Info};
};

TEST_F(GrantsGameTest, TheLastLevelWonAndClaimedLeadsToTheLevelList) {
    ASSERT_TRUE(LaunchToMainMenu());
    const int last = DataManager::Instance().LoadedLevelCount();
    ASSERT_GT(last, 1);
    // The player has passed every level but the last; the bot wins it within a few seeds.
    bool won = false;
    for (uint32_t seed = Seed; seed < Seed + 4 && !won; ++seed) {
        Quit();
        SavedProgress(last - 1);
        ASSERT_TRUE(Launch(last, seed)) << "the goal tip never closed";
        ASSERT_EQ(Record().LastPlayLevelId, last);
        BotPlaysUntilOver();
        ASSERT_EQ(Game().GameState(), GameState::GameOver);
        game->Advance(3.5);
        won = Record().LastPassedLevelId == last;
    }
    ASSERT_TRUE(won) << "the last level was not won";

    game->Advance(4.5);  // the reward menu opens, with an interstitial over it past the first level
    if (game->IsAdvertisementShown()) {
        ASSERT_TRUE(game->CloseAdvertisement(30));
    }
    ASSERT_TRUE(game->TapButton("ClaimButton", 10));
    EXPECT_EQ(SavedCoins(), 130) << "the claim is on disk at the tap";
    game->Advance(2);
    EXPECT_EQ(Record().CoinCount().Value(), 130);
    EXPECT_EQ(Game().GameState(), GameState::MainMenu);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "does not exist"))
        << "no level past the last one is asked for";
    // The level list is on screen and works: it shows the last level's page, and the last level can be
    // played again from it.
    const auto* list = game->Scene().menus.root->GetComponentInChildren<UILevelListMenu>(true);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->CanvasGroup()->alpha, 1.f);
    const std::string page = "LevelPage_" + std::to_string((last - 1) / 12);
    const engine::GameObject* button =
        list->gameObject().FindDescendant(page)->FindChild("LevelButton_" + std::to_string((last - 1) % 12));
    ASSERT_NE(button, nullptr);
    engine::Vector2 corners[4];
    button->rectTransform()->GetWorldCorners(corners);
    const engine::Vector2 middle = (corners[0] + corners[2]) * 0.5f;
    engine::Vector2 screen[4];
    game->Scene().menus.root->rectTransform()->GetWorldCorners(screen);
    EXPECT_GT(middle.x, screen[0].x) << "the last level's page is the one on screen";
    EXPECT_LT(middle.x, screen[2].x);
    game->Tap(middle);
    ASSERT_TRUE(game->WaitUntilPlayable());
    EXPECT_EQ(Record().LastPlayLevelId, last);
    EXPECT_EQ(Game().GameState(), GameState::Gameplay);
}

// Closed a few frames into the reward's burst: the coins are on disk once and the next start has them.
TEST_F(GrantsGameTest, AGameClosedWhileTheRewardCoinsFlyKeepsThemOnce) {
    ASSERT_TRUE(Launch(1));
    PlayUntilOver();
    game->Advance(3.5);
    ASSERT_EQ(Record().LastPassedLevelId, 1) << "level 1 was not won";
    const int coins = Record().CoinCount().Value();
    ASSERT_TRUE(game->TapButton("ClaimButton", 10));
    game->Step(20);
    Quit();
    EXPECT_EQ(SavedCoins(), coins + 30);
    ASSERT_TRUE(LaunchToMainMenu());
    EXPECT_EQ(Record().CoinCount().Value(), coins + 30);
    EXPECT_EQ(Record().LastPassedLevelId, 1);
}

}  // namespace
}  // namespace ornath::e2e
