// What the player sees on the gameplay screen's banner and menus: the saved score at the start of a resumed
// endless game, the pause menu's music and sound switches, and the out-of-moves offer with its medium
// rectangle advertisement, its label, and the store opened over it.
#include <string>

#include "GameRunFixture.h"
#include "engine/ui/Text.h"
#include "sdk/ads/UiAdPresenter.h"
#include "screens/UIGameFailMenu.h"
#include "screens/UIGamePauseMenu.h"
#include "screens/UIRankBanner.h"
#include "services/MediationAdManager.h"
#include "services/PlatformServices.h"

namespace ornath::e2e {
namespace {

class GameplayMenusGameTest : public GameRunFixture {
protected:
    void WriteSave(const std::string& json) {
        ASSERT_TRUE(engine::WriteFileAtomic(dir.path() / SaveManager::SaveFileName, json).ok());
    }
    template <class T>
    T* Find() {
        return game->Engine().scene().FindObjectOfType<T>(true);
    }
    // The simulated medium rectangle on screen, or null.
    engine::GameObject* MediumRectangle() {
        auto* ads = dynamic_cast<MediationAdManager*>(PlatformServices::Instance().adManager.get());
        if (!ads) return nullptr;
        return game->Scene().services.adPresenter->AdView(sdk::AdFormat::MRec, ads->mrecUnitId);
    }
    static std::pair<float, float> VerticalSpan(const engine::GameObject& object) {
        engine::Vector2 corners[4];
        object.rectTransform()->GetWorldCorners(corners);
        return {corners[0].y, corners[2].y};
    }
    // Ends the game for want of moves and waits for the continue offer to have slid in.
    bool RunOutOfMoves() {
        Game().GameOver(false, GameOverType::Normal);
        game->Advance(2);
        return game->ButtonOnTop("AdContinue").has_value();
    }
    std::string OfferLabel() {
        engine::GameObject* label = Find<UIGameFailMenu>()->gameObject().FindDescendant("UIGameFailLevelId");
        return label ? label->GetComponent<engine::Text>()->text : "missing";
    }
    void CloseAnyAdvertisement() {
        game->Step(2);
        if (game->IsAdvertisementShown()) game->CloseAdvertisement(30);
    }
};

}  // namespace

TEST_F(GameplayMenusGameTest, AResumedEndlessGameShowsItsSavedScoreAndBestFromTheStart) {
    WriteSave(R"({"IsSudokuTutorialFinished":true,"IsSudokuNewGame":false,"Score":77,"HighestScore":120})");
    ASSERT_TRUE(Launch());
    ASSERT_EQ(Game().GameMode(), GameMode::Sudoku);
    ASSERT_EQ(Record().Score, 77);
    const UIRankBanner* banner = Find<UIRankBanner>();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->_scoreText->text, "77");
    EXPECT_EQ(banner->_highestScoreText->text, "120");
}

TEST_F(GameplayMenusGameTest, ThePauseMenuSwitchesShowTheSavedSettingsAndFollowEachTap) {
    WriteSave(R"({"IsSudokuTutorialFinished":true,"IsMusicOn":false,"IsSoundEffectOn":true})");
    ASSERT_TRUE(Launch());
    ASSERT_TRUE(game->TapButton("PauseButton"));
    game->Advance(0.4);
    const auto shows = [this](const char* name) {
        UIGamePauseMenu* menu = Find<UIGamePauseMenu>();
        engine::GameObject* sw = menu ? menu->gameObject().FindDescendant(name) : nullptr;
        if (!sw || !sw->FindChild("On") || !sw->FindChild("Off")) return std::string("no switch");
        return std::string(sw->FindChild("On")->activeInHierarchy() ? "on" : "") +
               (sw->FindChild("Off")->activeInHierarchy() ? "off" : "");
    };
    EXPECT_EQ(shows("Music"), "off");
    EXPECT_EQ(shows("Sound"), "on");
    ASSERT_TRUE(game->TapButton("Music"));
    EXPECT_TRUE(Record().IsMusicOn);
    EXPECT_EQ(shows("Music"), "on");
    ASSERT_TRUE(game->TapButton("Sound"));
    EXPECT_FALSE(Record().IsSoundEffectOn);
    EXPECT_EQ(shows("Sound"), "off");
}

// The offer lies above the medium rectangle; the store, opened for want of coins, is not covered by it, and
// back from the store the offer has its rectangle again.
TEST_F(GameplayMenusGameTest, TheOutOfMovesOfferKeepsClearOfTheRectangleAndTheStoreOverItHidesIt) {
    WriteSave(R"({"IsSudokuTutorialFinished":true})");
    ASSERT_TRUE(Launch());
    ASSERT_TRUE(RunOutOfMoves());
    engine::GameObject* rectangle = MediumRectangle();
    ASSERT_NE(rectangle, nullptr) << "the offer shows the medium rectangle";
    const engine::GameObject* panel = Find<UIGameFailMenu>()->_gameFailPanelContainer.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_GE(VerticalSpan(*panel).first, VerticalSpan(*rectangle).second) << "the rectangle covers the panel";

    ASSERT_TRUE(game->TapButton("CoinContinue"));  // no coins: the store opens
    game->Advance(0.5);
    ASSERT_EQ(Game().GameState(), GameState::StoreMenu);
    EXPECT_EQ(MediumRectangle(), nullptr) << "the rectangle stays on top of the store";
    EXPECT_TRUE(game->ButtonOnTop("RestoreButton").has_value()) << "the store's last button can be reached";

    ASSERT_TRUE(game->TapButton("BackButton"));
    game->Advance(0.5);
    EXPECT_NE(MediumRectangle(), nullptr) << "back on top, the offer shows its rectangle again";
    EXPECT_TRUE(game->ButtonOnTop("AdContinue").has_value());
    ASSERT_TRUE(game->TapButton("ExitLevel"));
    game->Advance(0.5);
    EXPECT_EQ(MediumRectangle(), nullptr);
}

// A level left through the replay menu stores -1 as the last level; the endless game's offer after it names
// the endless game, never "LEVEL -1".
TEST_F(GameplayMenusGameTest, TheEndlessOfferAfterALevelWasLeftNamesTheEndlessGame) {
    WriteSave(R"({"IsSudokuTutorialFinished":true})");
    ASSERT_TRUE(Launch(1));
    ASSERT_TRUE(RunOutOfMoves());
    EXPECT_EQ(OfferLabel(), "LEVEL 1");
    ASSERT_TRUE(game->TapButton("ExitLevel"));  // give up: the replay menu
    game->Advance(1);
    ASSERT_TRUE(game->TapButton("ExitLevel", 4));  // and leave the level
    CloseAnyAdvertisement();
    ASSERT_TRUE(WaitForMainMenu());
    ASSERT_EQ(Record().LastPlayLevelId, -1);

    ASSERT_TRUE(game->TapButton("PlayButton"));
    ASSERT_TRUE(game->WaitUntilPlayable());
    ASSERT_EQ(Game().GameMode(), GameMode::Sudoku);
    ASSERT_TRUE(RunOutOfMoves());
    EXPECT_EQ(OfferLabel(), "Classic");
}

}  // namespace ornath::e2e
