// The main menu as a player starting the game meets it: its music right after loading, the click of every
// button (the store's too), the credits beside the coins with their way to the store, and the app-open
// advertisement's greeting at the first launch and after a return from the background.
#include <string>

#include "GameRunFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/AudioSource.h"
#include "foundation/SoundEmitter.h"
#include "screens/UIMainMenu.h"
#include "sdk/ads/UiAdPresenter.h"

namespace ornath::e2e {
namespace {

class MainMenuGameTest : public GameRunFixture {
protected:
    std::string ClipOf(SoundId id) const {
        AudioClip clip;
        return AudioManager::Instance().TryGetClip(id, clip) ? clip.name : std::string();
    }
    int Plays(SoundId id) {
        return game->Engine().System<engine::AudioSystem>().NullBackend()->PlayCount(ClipOf(id));
    }
    // The music the game's music emitter is playing now, or "" when it plays none.
    std::string MusicPlaying() const {
        const SoundEmitter* emitter = AudioManager::Instance().MusicEmitter();
        const AudioSource* source = emitter ? emitter->GetComponent<AudioSource>() : nullptr;
        return source && source->IsPlaying() ? source->Clip().name : std::string();
    }
    // The text of the simulated full-screen advertisement on screen, waiting up to `seconds` for one.
    std::string AdvertisementText(double seconds = 6) {
        for (int frame = 0; frame < seconds * 60; ++frame, game->Step()) {
            const engine::GameObject* panel = game->Scene().services.adPresenter->FullscreenPanel();
            const engine::GameObject* label = panel ? panel->FindDescendant("Label") : nullptr;
            if (label) return label->GetComponent<engine::Text>()->text;
        }
        return {};
    }
    static engine::Vector2 Middle(const engine::GameObject& object) {
        engine::Vector2 corners[4];
        object.rectTransform()->GetWorldCorners(corners);
        return (corners[0] + corners[2]) * 0.5f;
    }
};

}  // namespace

TEST_F(MainMenuGameTest, TheMenuMusicPlaysRightAfterLoadingAndTheStoreButtonClicks) {
    ASSERT_TRUE(LaunchToMainMenu());
    ASSERT_FALSE(ClipOf(SoundId::MainMenuBg).empty());
    EXPECT_EQ(MusicPlaying(), ClipOf(SoundId::MainMenuBg));

    const int clicks = Plays(SoundId::ButtonClickOpen);
    ASSERT_TRUE(game->TapButton("StoreButton"));
    EXPECT_EQ(Game().GameState(), GameState::StoreMenu);
    EXPECT_EQ(Plays(SoundId::ButtonClickOpen), clicks + 1) << "the store button clicks like the others";
    ASSERT_TRUE(game->TapButton("BackButton"));
    ASSERT_TRUE(WaitForMainMenu());
    EXPECT_EQ(MusicPlaying(), ClipOf(SoundId::MainMenuBg));
}

TEST_F(MainMenuGameTest, TheCreditsTheSaveHoldsShowBesideTheCoinsAndTheirAddButtonOpensTheStore) {
    ASSERT_TRUE(engine::WriteFileAtomic(dir.path() / SaveManager::SaveFileName,
                                        R"({"CoinCount":{"value":250},"Credits":{"value":7}})")
                    .ok());
    ASSERT_TRUE(LaunchToMainMenu());
    UIMainMenu* mainMenu = game->Engine().scene().FindObjectOfType<UIMainMenu>();
    ASSERT_NE(mainMenu, nullptr);
    engine::GameObject* menu = &mainMenu->gameObject();
    engine::GameObject* credits = menu->FindDescendant("UICreditsCounter");
    ASSERT_NE(credits, nullptr) << "no credits counter on the main menu";
    EXPECT_EQ(credits->FindDescendant("CountText")->GetComponent<engine::Text>()->text, "7");
    EXPECT_EQ(menu->FindDescendant("UICoinCounter")->FindDescendant("CountText")->GetComponent<engine::Text>()->text,
              "250");

    const int clicks = Plays(SoundId::ButtonClickOpen);
    game->Tap(Middle(*credits->FindChild("AddButton")));
    game->Step();
    EXPECT_EQ(Game().GameState(), GameState::StoreMenu);
    EXPECT_EQ(Plays(SoundId::ButtonClickOpen), clicks + 1);
}

TEST_F(MainMenuGameTest, TheAppOpenAdvertisementWelcomesAtTheFirstLaunchAndWelcomesBackAfterAReturn) {
    closeStartupAd = false;
    ASSERT_TRUE(LaunchToMainMenu());
    const std::string launch = AdvertisementText();
    EXPECT_NE(launch.find("Welcome"), std::string::npos) << launch;
    EXPECT_EQ(launch.find("back"), std::string::npos) << "the very first launch is no return: " << launch;
    ASSERT_TRUE(game->CloseAdvertisement());
    game->Advance(2);  // the next app-open advertisement loads

    // A minute in the background, then back.
    game->Engine().ApplicationPause(true);
    clock->Advance(std::chrono::seconds(60));
    game->Engine().ApplicationPause(false);
    const std::string back = AdvertisementText();
    EXPECT_NE(back.find("Welcome back"), std::string::npos) << back;
}

}  // namespace ornath::e2e
