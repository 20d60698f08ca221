/*
 * Drives the board's input with a scripted pointer, from pressing a piece in the tray through
 * dragging, dropping or turning it to the settled board. A test fills cells with Load, deals
 * pieces into the tray and moves the pointer; the pointer script has to run before its effect can
 * be seen, and Settle lets the board finish clearing. Results are read from the places the pieces
 * and blocks hang in the scene: a tray slot, the board's root, or the root that holds the blocks a
 * preview has raised. Further tests cover who may switch input off and what turning a piece costs.
 */
#include <gtest/gtest.h>

#include "BoardSceneFixture.h"
#include "engine/ui/Image.h"
#include "gameplay/TutorialSystem.h"

using namespace board_test;

namespace {

class InputManagerTest : public BoardSceneFixture {
protected:
    InputManagerTest() { StartEndless(); }
    // A piece at rest is a child of its slot, so the parent tells whether it stayed or came home.
    // The slot must be a valid index into the tray's items.
    bool InSlot(const Puzzle& piece, int slot) const {
        return piece.gameObject().parent() == &tray->_tableItems[static_cast<size_t>(slot)]->gameObject();
    }
};

}  // namespace

// What the board shows while a piece hangs over a cell, and what the drop leaves behind.
TEST_F(InputManagerTest, DragPreviewAndDropFollowTheCellUnderThePiece) {
    struct Case {
        const char* name;
        std::vector<int> filled;
        Vector2Int cell;
        int shadows;      // while dragging
        int lifted;       // blocks the preview raises
        bool placed;      // after the release
        int filledAfter;  // blocks left on the board
    };
    // Row 0 has nine cells. With six filled, a bar of three at (0, 0) completes it: the preview
    // raises those six and the drop clears all nine. With five filled the drop leaves 5 + 3 = 8
    // blocks. At column 7 the bar would need columns 7 to 9, one past the edge.
    const std::vector<Case> cases{
        {"completes row 0", RowBut(0, {0, 1, 2}), {0, 0}, 3, 6, true, 0},
        {"completes nothing", RowBut(0, {0, 1, 2, 3}), {0, 0}, 3, 0, true, 8},
        {"overlaps a block", RowBut(0, {0, 1}), {0, 0}, 0, 0, false, 7},
        {"sticks out on the right", {}, {7, 4}, 0, 0, false, 0},
        {"off the board", {}, {4, -3}, 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(9, c.filled);
        Puzzle& bar = Piece(kBar3);
        Deal({&bar});
        DragOver(bar, c.cell);
        EXPECT_EQ(board->ShadowCount(), c.shadows);
        EXPECT_EQ(scaleRoot->ChildCount(), c.lifted);
        Release();
        Settle();
        EXPECT_EQ(board->ShadowCount(), 0);
        EXPECT_EQ(scaleRoot->ChildCount(), 0);
        EXPECT_EQ(FilledCount(), c.filledAfter);
        // A refused drop must bring the piece back to its slot and not leave it where it was let
        // go.
        if (!c.placed) {
            EXPECT_TRUE(InSlot(bar, 0));
        }
    }
}

TEST_F(InputManagerTest, AReleaseWithoutAMoveStillClearsWhatItCompletes) {
    Load(9, RowBut(0, {6, 7, 8}));
    Puzzle& bar = Piece(kBar3);
    Deal({&bar});
    // Bring the tray under the finger so that pressing the piece already points at cell (6, 0).
    const engine::Vector2 finger = ScreenForDrop(bar, {6, 0});
    // The distance from the piece to the finger is measured before the tray moves. Moving the tray
    // by it puts the piece under a finger that already points at the target cell.
    const engine::Vector2 shift = finger - ScreenOf(bar);
    tray->rectTransform()->SetAnchoredPosition(tray->rectTransform()->AnchoredPosition() + shift);
    // Press and release follow each other without a move, so the completed row has to be found by
    // the drop itself and not taken from an earlier preview.
    pointer.Press(finger).Release();
    RunScript();
    Settle();
    EXPECT_EQ(FilledCount(), 0);  // the row went, though no drag step ever previewed it
}

TEST_F(InputManagerTest, NoPieceIsLiftedWhileThePreviousOneSettles) {
    Puzzle& first = Piece(kSingle);
    Puzzle& second = Piece(kSingle);
    Deal({&first, &second});
    DropOn(first, {4, 4});
    // Makes sure the board is still busy, otherwise the press below would not test anything.
    ASSERT_TRUE(board->IsSettling());
    pointer.Press(ScreenOf(second));
    RunScript();
    EXPECT_EQ(input->SelectedPuzzle(), nullptr);
    EXPECT_TRUE(InSlot(second, 1));
    // The ignored press still left the pointer down. It has to come up before the second piece can
    // be picked up properly.
    Release();
    Settle();
    DropOn(second, {0, 0});
    Settle();
    EXPECT_EQ(FilledCount(), 2);
}

TEST_F(InputManagerTest, SwitchingInputOffMidDragSendsThePieceHome) {
    struct Case {
        const char* name;
        std::function<void()> switchOff, switchOn;
    };
    const std::vector<Case> cases{
        {"the game's pause", [] { GameManager::Instance().GamePause(); },
         [] { GameManager::Instance().GameResume(); }},
        {"the board's hold", [this] { input->HoldGameplayInput(); },
         [this] { input->ReleaseGameplayInput(); }},
        {"the manager disabled", [this] { input->gameObject().SetActive(false); },
         [this] { input->gameObject().SetActive(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(9, RowBut(0, {6, 7, 8}));
        Puzzle& bar = Piece(kBar3);
        Deal({&bar});
        DragOver(bar, {6, 0});
        ASSERT_EQ(board->ShadowCount(), 3);
        ASSERT_EQ(scaleRoot->ChildCount(), 6);
        c.switchOff();
        EXPECT_EQ(board->ShadowCount(), 0);
        EXPECT_EQ(scaleRoot->ChildCount(), 0);
        EXPECT_EQ(input->SelectedPuzzle(), nullptr);
        // The finger comes up after input was switched off. This late release must not place the
        // piece, although it was held over cells where it fits.
        Release();
        Run(0.3);
        EXPECT_TRUE(InSlot(bar, 0));
        EXPECT_EQ(FilledCount(), 6);
        // The blocks raised by the preview must hang under the board's own root again, not merely
        // be counted as filled.
        for (int i : RowBut(0, {6, 7, 8})) EXPECT_EQ(At(i)->gameObject().parent(), puzzleRoot);
        c.switchOn();
        EXPECT_TRUE(input->IsGameplayMapEnabled());
    }
}

TEST_F(InputManagerTest, TheBoardsHoldNeverTurnsOnInputTheGameSwitchedOff) {
    // g: the game switches input on, p: the game switches it off (pause), h: the board holds, r: it releases.
    struct Case {
        const char* ops;
        const char* enabledAfterEach;
    };
    // Input is on only if the game allows it and no hold is left. In ghpgr the second g comes
    // during the hold, so the map stays off until r: 1, 0, 0, 0, 1. In ghhrr two holds need two
    // releases.
    const std::vector<Case> cases{
        {"ghr", "101"}, {"ghpr", "1000"}, {"ghpgr", "10001"}, {"ghhrr", "10001"}, {"phrg", "0001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ops);
        // Each case starts from input switched off, so that the state left by the one before does
        // not count.
        input->DisableGameplayInput();
        std::string seen;
        for (const char* op = c.ops; *op; ++op) {
            switch (*op) {
                case 'g':
                    input->EnableGameplayInput();
                    break;
                case 'p':
                    input->DisableGameplayInput();
                    break;
                case 'h':
                    input->HoldGameplayInput();
                    break;
                case 'r':
                    input->ReleaseGameplayInput();
                    break;
            }
            seen += input->IsGameplayMapEnabled() ? '1' : '0';
        }
        EXPECT_EQ(seen, c.enabledAfterEach);
        // Every sequence has as many releases as holds, so the counter must be back at 0.
        EXPECT_EQ(input->InputHolds(), 0);
    }
}

TEST_F(InputManagerTest, TheRotateButtonNeedsABoosterOrCoinsBothWays) {
    SaveManager& save = SaveManager::Instance();
    int entered = 0, exited = 0;
    input->OnRotateModeEnter.Add([&] { ++entered; });
    input->OnRotateModeExit.Add([&] { ++exited; });
    // Fifty coins are just enough to switch the mode without a booster; 49 are one too few.
    save.Save().CoinCount().Value(50);
    input->OnRotateClick();
    EXPECT_TRUE(input->IsRotateMode());
    save.Save().CoinCount().Value(49);
    input->OnRotateClick();  // too poor to leave: the store opens and the mode stays on
    EXPECT_TRUE(input->IsRotateMode());
    EXPECT_EQ(GameManager::Instance().GameState(), GameState::StoreMenu);
    // A single booster is enough although the coins still are not, so either one opens the way.
    save.Save().RotateCount().Value(1);
    input->OnRotateClick();
    EXPECT_FALSE(input->IsRotateMode());
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(exited, 1);
    EXPECT_EQ(save.Save().CoinCount().Value(), 49);  // switching costs nothing; placing a turned piece does
}

TEST_F(InputManagerTest, InRotateModeATapTurnsAndATurnedPiecePlacedIsPaidFor) {
    struct Case {
        const char* name;
        int rotateBoosters, coins;
        bool turn;
        int boostersAfter, coinsAfter;
    };
    // A booster is used before coins: 2 become 1. Without one, 100 coins become 50. A piece placed
    // in the form it was dealt costs nothing, even in rotate mode.
    const std::vector<Case> cases{
        {"paid with a booster", 2, 0, true, 1, 0},
        {"paid with coins", 0, 100, true, 0, 50},
        {"dealt form is free", 1, 100, false, 1, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(9, {});
        SaveManager& save = SaveManager::Instance();
        save.Save().RotateCount().Value(c.rotateBoosters);
        save.Save().CoinCount().Value(c.coins);
        Puzzle& bar = Piece(kBar3);
        Puzzle& other = Piece(kBar3);
        Deal({&bar, &other});
        input->OnRotateClick();
        ASSERT_TRUE(input->IsRotateMode());
        pointer.Tap(ScreenOf(bar) + engine::Vector2{0, 300});  // over nothing: nothing turns
        RunScript();
        EXPECT_EQ(bar.CurrentFormIndex(), 0);
        if (c.turn) {
            pointer.Tap(ScreenOf(bar));
            RunScript();
            EXPECT_EQ(bar.CurrentFormIndex(), 1);
            EXPECT_TRUE(InSlot(bar, 0));
        }
        DropOn(bar, {0, 0});  // the first move is far past the tap threshold: a drag
        Settle();
        EXPECT_EQ(FilledCount(), 3);
        // The cells are numbered row by row, nine to a row. A turned bar at (0, 0) covers 0, 9 and
        // 18, an unturned one 0, 1 and 2, so cell 9 or cell 1 tells the two forms apart.
        EXPECT_EQ(At(c.turn ? 9 : 1) != nullptr, true);
        // Placing a piece ends the mode whether or not the piece was turned and paid for.
        EXPECT_FALSE(input->IsRotateMode());
        EXPECT_EQ(save.Save().RotateCount().Value(), c.boostersAfter);
        EXPECT_EQ(save.Save().CoinCount().Value(), c.coinsAfter);
    }
}

TEST_F(InputManagerTest, APieceThatFitsNowhereCanBeTurnedButNotLifted) {
    std::vector<int> all;
    for (int i = 0; i < 81; ++i) {
        // Leaves free only the first three cells of column 0, where a bar fits upright but not
        // lying down.
        if (i != 0 && i != 9 && i != 18) all.push_back(i);
    }
    Load(9, all);  // only a vertical three fits
    Puzzle& bar = Piece(kBar3);
    Puzzle& single = Piece(kSingle);  // one piece that fits keeps the game going
    Deal({&bar, &single});
    ASSERT_FALSE(bar.IsValid());
    DragOver(bar, {0, 0});
    EXPECT_TRUE(InSlot(bar, 0));
    Release();
    SaveManager::Instance().Save().RotateCount().Value(1);
    input->OnRotateClick();
    ASSERT_TRUE(input->IsRotateMode());
    pointer.Press(ScreenOf(bar));
    RunScript();
    // In rotate mode even a piece that fits nowhere is taken by the press, because turning may be
    // what makes it fit.
    EXPECT_EQ(input->SelectedPuzzle(), &bar);
    Release();
    // A release without a move in between is a tap, so the piece turns. Its validity is worked out
    // again for the new form.
    EXPECT_EQ(bar.CurrentFormIndex(), 1);
    EXPECT_TRUE(bar.IsValid());
}

TEST_F(InputManagerTest, DuringTheTutorialOnlyItsCellTakesTheDropAndTheHandHidesWhileAPieceIsHeld) {
    auto tutorial = std::make_shared<TutorialSystem>();
    tutorial->_sudokuTutorial.Steps.push_back(StepSO{9, {}, {}, {2, 2}});
    tutorial->_sudokuTutorial.Steps.push_back(StepSO{9, {}, {}, {5, 5}});
    // Has to be in place before the first press, since the handling of a drop looks at the current
    // tutorial step.
    SpawnManager::Instance()._tutorialSystem = tutorial;  // the board and the input share the spawner's
    SaveManager::Instance().Save().IsSudokuTutorialFinished = false;
    std::string hand;
    // Each letter is one signal: s when a step starts and c when one completes. Pressing and
    // releasing a piece raise the same signals to hide and show the hand.
    tutorial->StepStarted.Add([&](GameMode) { hand += 's'; });
    tutorial->StepCompleted.Add([&](GameMode) { hand += 'c'; });
    Puzzle& piece = Piece(kSingle);
    Deal({&piece});

    DropOn(piece, {3, 3});  // fits there, but it is not the step's cell
    Settle();
    EXPECT_EQ(FilledCount(), 0);
    EXPECT_EQ(hand, "cs");  // hidden on the press, shown again on the release
    hand.clear();
    // Gives the refused piece time to return to its slot before it is picked up again.
    Run(0.3);
    DropOn(piece, {2, 2});
    Settle();
    // The first c and s come from the press and the release, the second pair from finishing step 0
    // and starting step 1.
    EXPECT_EQ(hand, "cscs");  // and once settled: this step done, the next one started
    EXPECT_EQ(tutorial->_currentSudokuStepIndex, 1);
    // One of two steps is done, so the tutorial must not be marked as finished yet.
    EXPECT_FALSE(SaveManager::Instance().IsTutorialFinished(GameMode::Sudoku));
}

// A canvas drawn above the gameplay (an advertisement, a popup) takes the finger; the piece beneath stays put.
TEST_F(InputManagerTest, APieceCoveredByAHigherCanvasIsNotLifted) {
    Puzzle& piece = Piece(kSingle);
    Deal({&piece});
    engine::GameObject& overlay = Scene().CreateUIObject("Overlay");
    // Sorted far above the gameplay canvas, so its elements are hit first by the pointer.
    overlay.AddComponentWith<engine::Canvas>([](engine::Canvas& c) { c.sortingOrder = 1000; });
    engine::GameObject& cover = Scene().CreateUIObject("Cover", &overlay);
    cover.rectTransform()->Stretch();
    cover.AddComponent<engine::Image>().color = engine::Color(0, 0, 0, 0.5f);
    pointer.Press(ScreenOf(piece));
    RunScript();
    EXPECT_EQ(input->SelectedPuzzle(), nullptr);
    Release();
    Scene().Destroy(&overlay);
    // The same press works once the overlay is gone, which shows that the cover alone kept the
    // piece in place.
    pointer.Press(ScreenOf(piece));
    RunScript();
    EXPECT_EQ(input->SelectedPuzzle(), &piece);
    Release();
}
