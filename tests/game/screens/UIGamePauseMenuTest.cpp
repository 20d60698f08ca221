/*
 * Exercises the pause menu through the complete gameplay HUD, in endless and level play. The Pause
 * helper makes sure a game is running, opens the menu and clears the counters, so that each test
 * measures just the effect of the button it presses next. Input changes, exits and new starts
 * arrive as game events, while settings and score are read from the save record. The last two
 * tests cover the music and sound switches, first the saved values and then the pictures that show
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudTestFixture.h"
#include "screens/HudPrefabs.h"

using namespace hud_test;

namespace {

// The whole gameplay HUD, so the pause button is the one the player presses.
class UIGamePauseMenuTest : public HudTestFixture {
protected:
    // The menu is looked up inside the HUD, so hud has to stay declared before menu: members are
    // initialised in declaration order, whatever the order of this list.
    UIGamePauseMenuTest()
        : hud(HudPrefabs::MakeGameplayHud(Scene(), *canvas)),
          menu(*hud.gameObject().FindChild("UIGamePauseMenu")->GetComponent<UIGamePauseMenu>()) {
        Game().OnDisableGameplayInput.Add([this] { ++inputsOff; });
        Game().OnEnableGameplayInput.Add([this] { ++inputsOn; });
        Game().OnLevelExit.Add([this](bool) { ++exits; });
        Game().OnLevelStart.Add([this](int, GameMode, bool isNew) { newStarts += isNew ? 1 : 0; });
        Frame();
    }
    float Alpha() const { return menu.GetComponent<engine::CanvasGroup>()->alpha; }
    bool PressPause() { return Press(hud.gameObject(), "PauseButton"); }
    bool PressInMenu(const char* button) { return Press(menu.gameObject(), button); }
    // Starts an endless game and opens the pause menu.
    void Pause() {
        // Starts a game just when none is being played. After Home the state is MainMenu and a new
        // game is needed, whereas after Continue or Replay the running game is paused again.
        if (Game().GameState() != GameState::Gameplay) Game().StartSudokuGame();
        ASSERT_TRUE(PressPause());
        Run(0.35);
        // Cleared last, so neither starting the game nor pressing the pause button is counted. The
        // assertion above leaves just this helper when it fails, not the calling test.
        inputsOff = inputsOn = exits = newStarts = 0;
        ads->calls.clear();
    }

    GameplayUICanvas& hud;
    UIGamePauseMenu& menu;
    int inputsOff = 0;
    int inputsOn = 0;
    int exits = 0;
    int newStarts = 0;
};

}  // namespace

TEST_F(UIGamePauseMenuTest, ThePauseButtonOpensTheMenuAndStopsInputInBothModes) {
    // The value -1 selects the endless game and a positive number is the level to start.
    for (const int level : {-1, 4}) {
        SCOPED_TRACE(level);
        if (level > 0) {
            Game().StartLevel(level);
        } else {
            Game().StartSudokuGame();
        }
        const GameState state = Game().GameState();
        // Counts add up over both passes, so each pass compares against its own baseline.
        const int clicks = Sounds(SoundId::ButtonClickOpen);
        const int off = inputsOff;
        ASSERT_TRUE(PressPause());
        EXPECT_EQ(Alpha(), 1.f);
        EXPECT_EQ(Sounds(SoundId::ButtonClickOpen), clicks + 1);
        EXPECT_EQ(inputsOff, off + 1);
        EXPECT_EQ(Game().GameState(), state) << "pausing changes only the input";
        Run(0.35);
        EXPECT_EQ(menu._pauseMenuContainer->transform().LocalPosition(), engine::Vector3(0, 0, 0));
        // Closes the menu again, so the second mode also begins with it hidden and its opening is
        // really observed.
        ASSERT_TRUE(PressInMenu("Continue"));
        Run(0.55);
        EXPECT_EQ(Alpha(), 0.f);
    }
}

TEST_F(UIGamePauseMenuTest, ContinueResumesInputOnceAndAsksForItsInterstitial) {
    Pause();
    ASSERT_TRUE(PressInMenu("Continue"));
    EXPECT_FALSE(PressInMenu("Continue")) << "the hiding menu takes no second press";
    EXPECT_EQ(inputsOn, 1);
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"ShowInterstitial(Continue,Continue)"}));
    EXPECT_EQ(Sounds(SoundId::ButtonClickClose), 1);
    // At 0.3 s the fade is still under way; the further 0.25 s makes 0.55 s, just past its end at
    // 0.5 s.
    Run(0.3);
    EXPECT_GT(Alpha(), 0.f) << "the backdrop still fades (0.5 s)";
    Run(0.25);
    EXPECT_EQ(Alpha(), 0.f);
}

// Home keeps the saved game so it can be resumed; replay starts it again from scratch.
TEST_F(UIGamePauseMenuTest, HomeKeepsTheSavedGameAndReplayStartsANewOne) {
    struct Case {
        const char* button;
        const char* interstitial;
        bool savedGameKept;
        GameState state;
        int newStarts;
    };
    // Each row is a full round from pausing to the closed menu. Home leaves the game in the main
    // menu, so the Replay row begins with a newly started endless game.
    for (const Case& c : {Case{"Home", "ShowInterstitial(Home,Home)", true, GameState::MainMenu, 0},
                          Case{"Replay", "ShowInterstitial(Replay,Replay)", false, GameState::Gameplay, 1}}) {
        SCOPED_TRACE(c.button);
        Pause();
        // A recognisable score: Home must leave 42 in the record, while Replay must bring it back
        // to 0.
        Record().Score = 42;
        ASSERT_TRUE(PressInMenu(c.button));
        EXPECT_EQ(ads->calls, (std::vector<std::string>{c.interstitial}));
        EXPECT_EQ(exits, 1);
        EXPECT_EQ(Game().GameState(), c.state);
        EXPECT_EQ(newStarts, c.newStarts);
        if (c.savedGameKept) {
            EXPECT_FALSE(Record().IsSudokuNewGame);
            EXPECT_EQ(Record().Score, 42);
        } else {
            EXPECT_EQ(Record().Score, 0);
        }
        Run(0.55);
        EXPECT_EQ(Alpha(), 0.f);
    }
}

TEST_F(UIGamePauseMenuTest, TheSwitchesToggleMusicAndSoundWithoutAClick) {
    Pause();
    // The starting values are read rather than assumed, so the test holds for whichever defaults
    // the record has.
    const bool music = Record().IsMusicOn;
    const bool sound = Record().IsSoundEffectOn;
    ASSERT_TRUE(PressInMenu("Music"));
    EXPECT_EQ(Record().IsMusicOn, !music);
    // Pressing one switch must leave the other setting as it was.
    EXPECT_EQ(Record().IsSoundEffectOn, sound);
    ASSERT_TRUE(PressInMenu("Sound"));
    EXPECT_EQ(Record().IsSoundEffectOn, !sound);
    EXPECT_TRUE(menu.IsOpen()) << "the switches leave the menu open";
    EXPECT_EQ(Sounds(SoundId::ButtonClickClose), 0);
}

// The switches look like the settings panel's: an "On" and an "Off" picture, and they show the saved settings
// when the menu opens, even when the settings changed with no save-updated event since (another screen, or
// a record read before the menu listened), and after every press.
TEST_F(UIGamePauseMenuTest, TheSwitchesShowTheSavedSettingsWhenTheMenuOpensAndAfterEachPress) {
    // Reads a switch by its pictures and returns a word, so a failure prints what was visible.
    // Exactly one picture may be active; if both or neither are, the result matches no expected
    // value. A missing switch is reported and returned early, because a fatal assertion cannot be
    // used in a function that returns a value.
    const auto shows = [this](const char* name) -> std::string {
        engine::GameObject* root = menu.gameObject().FindDescendant(name);
        EXPECT_NE(root, nullptr) << name;
        if (!root) return "missing";
        EXPECT_NE(root->GetComponent<UIAudioSwitcher>(), nullptr) << name;
        const bool on = root->FindChild("On")->activeSelf();
        const bool off = root->FindChild("Off")->activeSelf();
        return on == off ? "both or neither" : (on ? "on" : "off");
    };
    // The two settings differ, so switches wired to each other's setting would show the wrong
    // pictures.
    Record().IsMusicOn = false;
    Record().IsSoundEffectOn = true;
    Pause();
    EXPECT_EQ(shows("Music"), "off");
    EXPECT_EQ(shows("Sound"), "on");

    ASSERT_TRUE(PressInMenu("Music"));
    ASSERT_TRUE(PressInMenu("Sound"));
    EXPECT_EQ(shows("Music"), "on");
    EXPECT_EQ(shows("Sound"), "off");

    ASSERT_TRUE(PressInMenu("Continue"));
    Run(0.55);
    // The pictures last showed music on and sound off. Writing the opposite straight into the
    // record means that the menu passes just if it reads the settings again on opening.
    Record().IsMusicOn = false;
    Record().IsSoundEffectOn = true;
    Pause();
    EXPECT_EQ(shows("Music"), "off");
    EXPECT_EQ(shows("Sound"), "on");
}
