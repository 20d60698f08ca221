/*
 * Drives the menu canvas through button presses and game-manager calls, then checks which canvas
 * groups are shown, which one the canvas names as last shown and which sounds were counted.
 * LoadAndShowMainMenu comes first in the tests that need a menu to press, because until then the
 * canvas has shown nothing. Fades take simulated time: a check right after a call sees what
 * changes at once, and a check after Run sees the end of the fade.
 */
#include <gtest/gtest.h>

#include <string>

#include "MenusTestFixture.h"
#include "foundation/ApplicationVersion.h"

using namespace menus_test;

namespace {

class UICanvasTest : public MenusTestFixture {
protected:
    // The start-up load: the levels come in and the game manager announces the main menu.
    void LoadAndShowMainMenu() {
        // Sets up 25 levels before any time passes. The 0.3 s also covers the main menu's fade, so
        // callers can press its buttons straight away.
        UseLevels(25);
        Run(0.3);
    }
    bool PressMain(const char* button) { return Press(menus.mainMenu->gameObject(), button); }
    // A running total and not a playing flag: going from 1 to 2 means the music was asked for
    // again.
    int MenuMusic() const { return Sounds(SoundId::MainMenuBg); }
};

}  // namespace

TEST_F(UICanvasTest, AtItsFirstFrameTheCanvasHidesTheListTheStoreAndBothGameplayCanvases) {
    EXPECT_TRUE(Hidden(ListGroup()));
    // The object stays active while its group is hidden. Visibility goes through the canvas group,
    // so inactive objects would be a different state from the one expected here.
    EXPECT_TRUE(menus.levelList->gameObject().activeSelf());
    EXPECT_TRUE(store->gameObject().activeSelf());
    EXPECT_TRUE(Hidden(StoreGroup()));
    EXPECT_TRUE(menus.settings->gameObject().activeSelf());
    EXPECT_TRUE(Hidden(menus.settings->GetComponent<engine::CanvasGroup>()));
    EXPECT_TRUE(Hidden(GameplayUIGroup()));
    EXPECT_TRUE(Hidden(GameplayGroup()));
    // Stays null until the first menu is shown; starting hidden does not count as showing.
    EXPECT_EQ(menus.canvas->LastShowCanvasGroup(), nullptr);
}

TEST_F(UICanvasTest, TheMainMenuShowsTheVersionAndItsButtonsReachTheirScreens) {
    EXPECT_EQ(menus.mainMenu->versionTxt->text, std::string("version:") + ApplicationVersion::Version);
    ASSERT_NE(menus.coinIcon, nullptr);
    EXPECT_EQ(menus.coinIcon->parent(), &menus.coinCounter->gameObject());
    EXPECT_EQ(menus.buttons.dailyGift->gameObject().Name(), "DailyGiftButton");
    EXPECT_EQ(menus.buttons.prizeWheel->gameObject().Name(), "PrizeWheelButton");
    // Counts cannot be negative, so a sum of zero means that neither button has a listener.
    EXPECT_EQ(menus.buttons.dailyGift->onClick.Count() + menus.buttons.prizeWheel->onClick.Count(), 0);
    LoadAndShowMainMenu();

    ASSERT_TRUE(PressMain("LevelsButton"));
    // Click totals add up over the whole test, hence 1, 2 and 3 for the three buttons.
    EXPECT_EQ(Sounds(SoundId::ButtonClickOpen), 1);
    Run(0.3);
    EXPECT_TRUE(Shown(ListGroup()));
    // The main menu takes no presses while the list is open, so it has to come back before the
    // next button is tried.
    menus.canvas->ShowMainMenu();
    Run(0.3);

    ASSERT_TRUE(PressMain("SettingsButton"));
    EXPECT_EQ(Sounds(SoundId::ButtonClickOpen), 2);
    EXPECT_TRUE(Shown(menus.settings->GetComponent<engine::CanvasGroup>()));
    menus.settings->OnCloseSettingMenuClick();
    Run(0.6);

    ASSERT_TRUE(PressMain("PlayButton"));
    EXPECT_EQ(Sounds(SoundId::ButtonClickOpen), 3);
    EXPECT_EQ(Game().GameMode(), GameMode::Sudoku);
    EXPECT_EQ(Game().GameState(), GameState::Gameplay);
    // No time has run since the press: the gameplay canvas appears without a fade.
    EXPECT_TRUE(Shown(GameplayUIGroup()));
}

TEST_F(UICanvasTest, OpeningTheStoreFromTheMainMenuHidesTheMenuOnceTheStoreIsIn) {
    LoadAndShowMainMenu();
    ASSERT_TRUE(Shown(MainGroup()));
    ASSERT_EQ(MenuMusic(), 1);

    ASSERT_TRUE(PressMain("StoreButton"));
    // Presses are blocked at once while the alpha stays at 1, so a second tap cannot reach the
    // menu during the store's fade.
    EXPECT_FALSE(MainGroup()->interactable);
    EXPECT_EQ(Alpha(MainGroup()), 1.f);
    Run(0.1);
    EXPECT_EQ(Alpha(MainGroup()), 1.f) << "still there under the store fading in";
    // 0.1 + 0.15 = 0.25 s in all, by which time the store is fully in and the menu behind it has
    // been hidden.
    Run(0.15);
    EXPECT_TRUE(Shown(StoreGroup()));
    EXPECT_TRUE(Hidden(MainGroup()));
    EXPECT_EQ(menus.canvas->LastShowCanvasGroup(), StoreGroup());

    store->OnBackClick();
    // Checked before Run: the music is asked for at the back click, not at the end of the fade.
    EXPECT_EQ(MenuMusic(), 2) << "the main menu asks for its music again";
    Run(0.3);
    EXPECT_TRUE(Hidden(StoreGroup()));
    EXPECT_TRUE(Shown(MainGroup()));
    EXPECT_EQ(menus.canvas->LastShowCanvasGroup(), MainGroup());
}

// The store button clicks as every other button does; the credits counter sits beside the coin counter,
// shows the saved credits and its add button opens the store, as the coin counter's does.
TEST_F(UICanvasTest, TheStoreButtonClicksAndTheCreditsCounterShowsCreditsAndOpensTheStore) {
    LoadAndShowMainMenu();
    int opened = 0;
    Game().OnStoreMenuOpen.Add([&] { ++opened; });
    ASSERT_TRUE(PressMain("StoreButton"));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Sounds(SoundId::ButtonClickOpen), 1);
    // The credits counter is a child of the main menu, so its add button needs the menu back on
    // screen.
    store->OnBackClick();
    Run(0.3);

    ASSERT_NE(menus.creditsCounter, nullptr);
    engine::GameObject& credits = menus.creditsCounter->gameObject();
    EXPECT_EQ(credits.parent(), &menus.mainMenu->gameObject());
    Record().Credits().Value(7);
    // The text follows the save event. Changing the record alone would leave the old number
    // standing.
    Saves().SaveToDisk();
    EXPECT_EQ(menus.creditsCounter->_credtisCountText->text, "7");
    ASSERT_TRUE(Press(credits, "AddButton"));
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(Sounds(SoundId::ButtonClickOpen), 2);
}

TEST_F(UICanvasTest, OpeningTheStoreFromALevelLeavesTheGameplayCanvasesShown) {
    LoadAndShowMainMenu();
    Game().StartLevel(1);
    Run(0.3);
    Game().CallStoreMenu();
    Run(0.3);
    EXPECT_TRUE(Shown(StoreGroup()));
    EXPECT_TRUE(Hidden(MainGroup()));
    EXPECT_TRUE(Shown(GameplayUIGroup()));
    EXPECT_TRUE(Shown(GameplayGroup()));

    Game().BackFromStoreMenu();
    Run(0.3);
    EXPECT_TRUE(Hidden(StoreGroup()));
    // Going back returns to the level the store was opened from. The main menu stays hidden, and
    // the music count below stays at its start-up value.
    EXPECT_TRUE(Hidden(MainGroup()));
    EXPECT_TRUE(Shown(GameplayUIGroup()));
    EXPECT_EQ(MenuMusic(), 1);
}

TEST_F(UICanvasTest, ALevelStartedFromTheListFadesBothMenusOutAndShowsTheGameplayAtOnce) {
    LoadAndShowMainMenu();
    ASSERT_TRUE(PressMain("LevelsButton"));
    Run(0.3);
    ASSERT_TRUE(Shown(ListGroup()));
    // Under the list the main menu keeps its full alpha and merely stops taking presses, unlike
    // under the store, which hides it.
    EXPECT_EQ(Alpha(MainGroup()), 1.f);
    EXPECT_FALSE(MainGroup()->interactable);

    ASSERT_TRUE(Press(menus.levelList->Page(0)->gameObject(), "LevelButton_0"));
    EXPECT_TRUE(Shown(GameplayUIGroup()));
    EXPECT_TRUE(Shown(GameplayGroup()));
    Run(0.25);
    EXPECT_TRUE(Hidden(ListGroup()));
    EXPECT_TRUE(Hidden(MainGroup()));
    // The list was the screen on top, yet once both menus have faded out the canvas names the main
    // menu's group.
    EXPECT_EQ(menus.canvas->LastShowCanvasGroup(), MainGroup());

    Game().ExitCurrentLevel(false);
    Run(0.3);
    EXPECT_TRUE(Shown(MainGroup()));
    EXPECT_TRUE(Hidden(ListGroup())) << "the main menu comes back alone";
}

TEST_F(UICanvasTest, GoingBackWhileTheListIsStillFadingInEndsWithTheListHidden) {
    LoadAndShowMainMenu();
    menus.canvas->ShowLevelListMenu();
    // 0.1 s lands inside the list's fade-in. The unfinished fade must not go on and show the list
    // again after the main menu was called.
    Run(0.1);
    menus.canvas->ShowMainMenu();
    Run(0.35);
    EXPECT_TRUE(Hidden(ListGroup()));
    EXPECT_TRUE(Shown(MainGroup()));
}

TEST_F(UICanvasTest, ACanvasWithNothingSetTakesEveryCallAndEvent) {
    // A second canvas with no references set, next to the fixture's own, so the direct calls and
    // the game events below both meet null fields.
    UICanvas& bare = Scene().CreateUIObject("Bare", canvas).AddComponent<UICanvas>();
    Frame();
    bare.ShowLevelListMenu();
    bare.ShowMainMenu();
    bare.OnSettingMenuClick();
    bare.ShowMainUICanvas();
    bare.ShowRankMenu();
    LoadAndShowMainMenu();
    Game().CallStoreMenu();
    Game().BackFromStoreMenu();
    Game().StartSudokuGame();
    Game().ExitCurrentLevel(false);
    Run(0.5);
    EXPECT_EQ(bare.LastShowCanvasGroup(), nullptr);
}
