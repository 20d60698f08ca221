/*
 * Drives the game manager by its commands and checks which events it raises, in what order, and
 * which state it ends in. Record() creates the recorder on first use and misses whatever was
 * raised earlier, so it has to be called before the command under test. Handlers run inside the
 * command that raises the event, which lets a test read the save at the moment of an announcement.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FlowTestSupport.h"
#include "data/SaveManager.h"
#include "gameplay/DataManager.h"

using flowtest::FlowFixture;

namespace {

class GameManagerTest : public FlowFixture {
protected:
    // One goal tip that closes at once, as the goal banner does when the player taps it.
    void AddClosingGoalTip() {
        // The tip is noted by hand because the recorder does not subscribe to OnGoalTipShow. This
        // has to come before done(), which raises OnGoalTipHide and OnEnableGameplayInput at once.
        Game().OnGoalTipShow.Add([this](std::function<void()> done) {
            Record().raised.push_back({"OnGoalTipShow", Now(), Blocked()});
            done();
        });
    }
};

// One row of the table below: setUp brings a fresh game to the starting point, its events are
// thrown away, and command must then raise exactly the listed events and end in the given state.
struct CommandCase {
    const char* name;
    std::function<void(GameManager&)> setUp;
    std::function<void(GameManager&)> command;
    std::vector<std::string> events;
    GameState state;
};

void InLevel1(GameManager& g) {
    g.StartLevel(1);
}
void InEndless(GameManager& g) {
    g.StartSudokuGame();
}
void AtMainMenu(GameManager&) {}

}  // namespace

TEST_F(GameManagerTest, CommandsRaiseTheirEventsInOrderAndSetTheState) {
    // The rows show two differences between the modes. A level does not enable input at its start,
    // since that waits for a goal tip to close and none is subscribed, while the endless game
    // enables it at once. Restarting a level goes straight from exit to setup, while the endless
    // game passes through the main menu events.
    const std::vector<CommandCase> cases = {
        {"level, new, no goal tip",
         AtMainMenu,
         [](GameManager& g) { g.StartLevel(1); },
         {"OnLevelDataSetup(1,Level,true)", "OnLevelStart(1,Level,true)"},
         GameState::Gameplay},
        {"endless, new",
         AtMainMenu,
         [](GameManager& g) { g.StartSudokuGame(); },
         {"OnLevelDataSetup(-1,Sudoku,true)", "OnLevelStart(-1,Sudoku,true)", "OnEnableGameplayInput"},
         GameState::Gameplay},
        {"restart a level",
         InLevel1,
         [](GameManager& g) { g.RestartCurrentLevel(); },
         {"OnLevelExit(false)", "OnLevelDataSetup(1,Level,true)", "OnLevelStart(1,Level,true)"},
         GameState::Gameplay},
        {"restart the endless game",
         InEndless,
         [](GameManager& g) { g.RestartCurrentLevel(); },
         {"OnLevelExit(false)", "OnMainMenu", "OnDisableGameplayInput", "OnLevelDataSetup(-1,Sudoku,true)",
          "OnLevelStart(-1,Sudoku,true)", "OnEnableGameplayInput"},
         GameState::Gameplay},
        {"exit",
         InLevel1,
         [](GameManager& g) { g.ExitCurrentLevel(false); },
         {"OnLevelExit(false)", "OnMainMenu", "OnDisableGameplayInput"},
         GameState::MainMenu},
        {"pause",
         InLevel1,
         [](GameManager& g) { g.GamePause(); },
         {"OnDisableGameplayInput"},
         GameState::Gameplay},
        {"resume",
         InLevel1,
         [](GameManager& g) { g.GameResume(); },
         {"OnEnableGameplayInput"},
         GameState::Gameplay},
        {"store from play",
         InLevel1,
         [](GameManager& g) { g.CallStoreMenu(); },
         {"OnStoreMenuOpen", "OnDisableGameplayInput"},
         GameState::StoreMenu},
        {"back from the store to play",
         [](GameManager& g) {
             g.StartLevel(1);
             g.CallStoreMenu();
         },
         [](GameManager& g) { g.BackFromStoreMenu(); },
         {"OnStoreMenuClose", "OnEnableGameplayInput"},
         GameState::Gameplay},
        {"back from the store to the menu",
         [](GameManager& g) { g.CallStoreMenu(); },
         [](GameManager& g) { g.BackFromStoreMenu(); },
         {"OnStoreMenuClose", "OnMainMenu"},
         GameState::MainMenu},
        {"back from a store opened from the store",
         [](GameManager& g) {
             // The second call makes the store itself the state to return to, so going back raises
             // the close event but neither the main menu nor the input event.
             g.CallStoreMenu();
             g.CallStoreMenu();
         },
         [](GameManager& g) { g.BackFromStoreMenu(); },
         {"OnStoreMenuClose"},
         GameState::StoreMenu},
        {"continue after a loss",
         InLevel1,
         [](GameManager& g) { g.RestartFromFail(); },
         {"OnEnableGameplayInput"},
         GameState::Gameplay},
        {"give up after a loss",
         InLevel1,
         [](GameManager& g) { g.ConfirmGameFail(); },
         {"OnGameFailReplayTip"},
         GameState::Gameplay},
        {"levels loaded",
         AtMainMenu,
         [](GameManager&) { DataManager::Instance().OnLevelDataLoaded.Invoke(); },
         {"OnGameLoaded", "OnMainMenu"},
         GameState::MainMenu},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Restart leaves the data folder in place, so the save is deleted as well, before the game
        // manager is used. Otherwise a level saved by an earlier row could resume and report false
        // instead of true for new.
        Restart();
        std::filesystem::remove(DataFile(SaveManager::SaveFileName));
        GameManager& game = Game();
        // The blocked flag is fixed at false because Restart does not rebuild the blocker that
        // Blocked() reads, and the table does not check it.
        flowtest::EventRecorder record(game, [] { return false; });
        c.setUp(game);
        record.Clear();
        c.command(game);
        EXPECT_EQ(record.Names(), c.events);
        EXPECT_EQ(game.GameState(), c.state);
    }
}

TEST_F(GameManagerTest, TheFirstFrameAnnouncesTheGameStartAndSetsTheFrameRate) {
    // Values other than the expected ones are set first, so the checks show that the manager,
    // reached through Record(), writes 60 and 0.
    Engine().targetFrameRate = 30;
    Engine().vSyncCount = 1;
    Record();
    EXPECT_EQ(Engine().targetFrameRate, 60);
    EXPECT_EQ(Engine().vSyncCount, 0);
    EXPECT_EQ(Record().Count("OnGameStart"), 0);
    Engine().Step(1.0 / 60);
    Engine().Step(1.0 / 60);
    // The level loader subscribed before the recorder, so its loaded answer (game loaded, then the main menu)
    // arrives inside the start announcement; the start itself is raised once.
    EXPECT_EQ(Record().Count("OnGameStart"), 1);
    EXPECT_EQ(Record().Names(), (std::vector<std::string>{"OnGameLoaded", "OnMainMenu", "OnGameStart"}));
}

TEST_F(GameManagerTest, ALevelEnablesInputOnlyWhenItsGoalTipCloses) {
    AddClosingGoalTip();
    Record();
    Game().StartLevel(1);
    EXPECT_EQ(Record().Names(),
              (std::vector<std::string>{"OnLevelDataSetup(1,Level,true)", "OnLevelStart(1,Level,true)",
                                        "OnGoalTipShow", "OnGoalTipHide", "OnEnableGameplayInput"}));
}

TEST_F(GameManagerTest, ATipThatClosesTwiceOrAfterTheGameWasLeftEnablesNothingMore) {
    std::function<void()> close;
    Game().OnGoalTipShow.Add([&close](std::function<void()> done) { close = std::move(done); });
    Record();
    Game().StartLevel(1);
    close();
    close();
    EXPECT_EQ(Record().Count("OnEnableGameplayInput"), 1);

    Game().StartLevel(1);
    // The callback of the second start has not been called yet, so what makes it do nothing is
    // leaving the game, not an earlier close.
    std::function<void()> stale = close;
    Game().ExitCurrentLevel(false);
    Record().Clear();
    stale();
    EXPECT_TRUE(Record().raised.empty());
}

TEST_F(GameManagerTest, TwoGoalTipsAreAnErrorAndTheLevelStartsWithoutEither) {
    int shown = 0;
    Game().OnGoalTipShow.Add([&shown](std::function<void()>) { ++shown; });
    Game().OnGoalTipShow.Add([&shown](std::function<void()>) { ++shown; });
    Record();
    Game().StartLevel(1);
    // With two subscribers neither is called, and as no tip can close, input stays off although
    // the state is already Gameplay.
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(Logged("The event OnGoalTipShow has more than 1 delegates."));
    EXPECT_EQ(Record().Count("OnEnableGameplayInput"), 0);
    EXPECT_EQ(Game().GameState(), GameState::Gameplay);
}

TEST_F(GameManagerTest, AnotherLevelStartsNewAndTheSavedOneResumes) {
    Save& save = SaveManager::Instance().Save();
    bool trayEmptyAtSetup = false;
    int savedLevelAtSetup = 0;
    // The values are copied during the announcement, because reading the save after StartLevel
    // could not tell whether it changed before or after the subscribers ran.
    Game().OnLevelDataSetup.Add([&](int, GameMode, bool) {
        trayEmptyAtSetup = save.RemainingPuzzlesInLevelMode.empty();
        savedLevelAtSetup = save.LastPlayLevelId;
    });
    Record();

    Game().StartLevel(1);
    // Three slots with one piece stand for a level left midway. Leaving without a reset keeps
    // them, so the next start of level 1 reports false for new and the handler still sees the
    // piece.
    save.RemainingPuzzlesInLevelMode = {PuzzleData{}, std::nullopt, std::nullopt};
    Game().ExitCurrentLevel(false);
    Record().Clear();
    Game().StartLevel(1);
    EXPECT_EQ(Record().Names().front(), "OnLevelDataSetup(1,Level,false)");
    EXPECT_FALSE(trayEmptyAtSetup);

    Record().Clear();
    // Level 2 is not the saved one, so the tray is emptied and the saved id set to 2 before the
    // setup event goes out.
    Game().StartLevel(2);
    EXPECT_EQ(Record().Names().front(), "OnLevelDataSetup(2,Level,true)");
    EXPECT_TRUE(trayEmptyAtSetup);
    EXPECT_EQ(savedLevelAtSetup, 2);
    EXPECT_EQ(save.LevelData->Id, 2);
}

TEST_F(GameManagerTest, ExitWithResetMakesTheNextStartOfThatModeNew) {
    Game().StartLevel(1);
    Game().ExitCurrentLevel(true);
    EXPECT_TRUE(SaveManager::Instance().IsLevelNewGame(1));

    Game().StartSudokuGame();
    // Starting the endless game clears its new-game flag, and the exit with reset sets it again.
    EXPECT_FALSE(SaveManager::Instance().Save().IsSudokuNewGame);
    Game().ExitCurrentLevel(true);
    EXPECT_TRUE(SaveManager::Instance().Save().IsSudokuNewGame);
}

TEST_F(GameManagerTest, ALevelWithoutDataIsNotStarted) {
    // A running endless game makes a partial change visible: the refused level raises no event and
    // leaves the mode at Sudoku.
    Game().StartSudokuGame();
    Record().Clear();
    Game().StartLevel(999);
    EXPECT_TRUE(Record().raised.empty());
    EXPECT_EQ(Game().GameMode(), GameMode::Sudoku);
    EXPECT_TRUE(Logged("Level 999 does not exist"));
}

// The tray dealt at the start of a new endless game is saved while the start is announced; clearing the old
// game afterwards would throw that tray away (and show the old score at the start).
TEST_F(GameManagerTest, ANewEndlessGameIsClearedBeforeItsStartIsAnnounced) {
    Save& save = SaveManager::Instance().Save();
    save.Score = 70;
    save.RemainingPuzzlesInSudokuMode = {PuzzleData{3, 0, 0, {}}};
    int scoreAtStart = -1;
    Game().OnLevelStart.Add([&](int, GameMode, bool) {
        scoreAtStart = save.Score;
        save.RemainingPuzzlesInSudokuMode = {PuzzleData{5, 1, 1, {}}, std::nullopt, std::nullopt};
    });
    Game().StartSudokuGame();
    EXPECT_EQ(scoreAtStart, 0);
    // Size 3 and Id 5 belong to the tray written in the handler; the old one had a single piece
    // with Id 3. The size is asserted first because the next line reads slot 0.
    ASSERT_EQ(save.RemainingPuzzlesInSudokuMode.size(), 3u);
    EXPECT_EQ(save.RemainingPuzzlesInSudokuMode[0]->Id, 5);
}
