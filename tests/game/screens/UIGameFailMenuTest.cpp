/*
 * Plays lost games against the continue offer and checks what the player sees, hears and pays.
 * Tests start an endless game or a level, raise OnLevelFail, let animation time pass with Run and
 * press buttons by object name. Results are read from the menu's alpha and panel, the save record,
 * the recorded advertisement calls and counters fed by game events. The offer and the replay menu
 * share one scene, because a bomb loss, or giving up a level, hands over from the first to the
 * second. A second fixture runs the coin continue on a board with a tray.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../gameplay/BoardSceneFixture.h"
#include "HudTestFixture.h"
#include "foundation/AudioSource.h"
#include "screens/HudPrefabs.h"
#include "screens/UIGameFailLevelId.h"

using namespace hud_test;

namespace {

// Appended to a call name to form the text that the recorded advertisement calls are compared
// with, for example "HideBanner(defult,defult)". The comparison is exact, so the spelling has to
// match what is recorded.
constexpr const char* kDefault = "(defult,defult)";

class UIGameFailMenuTest : public HudTestFixture {
protected:
    // The menus are built before the listeners are added, and one frame passes before any test
    // body runs. The counters are not reset afterwards, so a test that starts a game sees that
    // start in inputsEnabled too.
    UIGameFailMenuTest()
        : offer(HudPrefabs::MakeGameFailMenu(Scene(), *canvas)),
          replay(HudPrefabs::MakeGameFailReplayMenu(Scene(), *canvas)) {
        Game().OnStoreMenuOpen.Add([this] { ++storeOpened; });
        Game().OnGameFailReplayTip.Add([this] { ++replayTips; });
        Game().OnEnableGameplayInput.Add([this] { ++inputsEnabled; });
        Frame();
    }

    float Alpha(engine::Component& menu) const { return menu.GetComponent<engine::CanvasGroup>()->alpha; }
    engine::Transform& Panel() const { return offer._gameFailPanelContainer->transform(); }
    std::string LevelLabel() const {
        return offer.gameObject().FindDescendant("UIGameFailLevelId")->GetComponent<engine::Text>()->text;
    }
    bool Press(const char* button) { return HudTestFixture::Press(offer.gameObject(), button); }
    // Loses a game by running out of moves and lets the offer slide in.
    void LoseNormally() {
        // The 0.85 s covers the whole slide: the first test finds the panel at the origin and the
        // backdrop at 0.7 alpha after the same wait.
        Game().OnLevelFail.Invoke(GameOverType::Normal);
        Run(0.85);
    }

    UIGameFailMenu& offer;
    UIGameFailReplayMenu& replay;
    int storeOpened = 0;
    int replayTips = 0;
    int inputsEnabled = 0;
};

}  // namespace

TEST_F(UIGameFailMenuTest, RunningOutOfMovesOpensTheOfferAndSwapsTheBannerForTheRectangle) {
    Game().StartSudokuGame();
    // Read before the loss, so that the later check against the origin proves the panel really
    // travelled there and did not simply start there.
    const engine::Vector3 rest = Panel().LocalPosition();
    const AudioSource& music = *AudioManager::Instance().MusicEmitter()->GetComponent<AudioSource>();
    EXPECT_TRUE(music.IsPlayingAnything());
    Game().OnLevelFail.Invoke(GameOverType::Normal);
    // The whole list is compared, so the banner has to go before the rectangle appears, and any
    // extra advertisement call fails the test as well.
    EXPECT_EQ(ads->calls, (std::vector<std::string>{std::string("HideBanner") + kDefault,
                                                    std::string("ShowMREC") + kDefault}));
    EXPECT_EQ(Sounds(SoundId::OutOfMoves), 1);
    EXPECT_FALSE(music.IsPlayingAnything()) << "the music stops";
    EXPECT_EQ(Alpha(offer), 1.f);
    EXPECT_FLOAT_EQ(offer._bg->color.a, 0.f) << "the backdrop fades in from nothing";
    Run(0.85);
    EXPECT_EQ(Panel().LocalPosition(), engine::Vector3(0, 0, 0));
    EXPECT_NE(rest, engine::Vector3(0, 0, 0));
    EXPECT_NEAR(offer._bg->color.a, 0.7f, 0.01f);
    EXPECT_EQ(offer._bg->color.r, 0.f);
}

TEST_F(UIGameFailMenuTest, ATimerBombLossSkipsTheOfferAndGoesStraightToTheReplayMenu) {
    Game().StartLevel(5);
    Game().OnLevelFail.Invoke(GameOverType::TimerBomb);
    EXPECT_EQ(Alpha(offer), 0.f);
    EXPECT_TRUE(ads->calls.empty()) << "no medium rectangle";
    EXPECT_EQ(Sounds(SoundId::OutOfMoves), 0);
    EXPECT_EQ(Sounds(SoundId::ConfirmLose), 1);
    EXPECT_EQ(replayTips, 1);
    EXPECT_EQ(Alpha(replay), 1.f);
}

// In level mode the label names the level; the endless mode has none, so it shows the endless game's name
// there, whatever level was played last, and a level id below 1 (left for good) is never shown.
TEST_F(UIGameFailMenuTest, TheLabelNamesTheLevelOrTheEndlessGameAndNeverANegativeLevel) {
    Game().StartLevel(12);
    Game().OnLevelFail.Invoke(GameOverType::TimerBomb);
    EXPECT_EQ(LevelLabel(), "LEVEL 12");
    // Asserted rather than expected, because the endless half of the test relies on no level being
    // remembered.
    ASSERT_TRUE(HudTestFixture::Press(replay.gameObject(), "ExitLevel"));  // the level is left for good
    ASSERT_EQ(Record().LastPlayLevelId, -1);

    Game().StartSudokuGame();
    LoseNormally();
    EXPECT_EQ(LevelLabel(), "Classic");
    // A level number is planted while the endless game runs, and the loss is raised again so that
    // the label is worked out anew with that number in the record.
    Record().LastPlayLevelId = 7;
    Game().OnLevelFail.Invoke(GameOverType::Normal);
    EXPECT_EQ(LevelLabel(), "Classic") << "the last level played is not the endless game";

    Game().ExitCurrentLevel(true);
    Game().StartLevel(3);
    // Overwrites the id while level 3 is running, so the label has to cope with -1 at the moment
    // of the loss. The check looks just for a minus sign and leaves the replacement text open.
    Record().LastPlayLevelId = -1;
    Game().OnLevelFail.Invoke(GameOverType::TimerBomb);
    EXPECT_EQ(LevelLabel().find('-'), std::string::npos) << LevelLabel();
}

// Too few coins: the store opens with the message and the offer stays for after the purchase.
TEST_F(UIGameFailMenuTest, ContinuingWithTooFewCoinsOpensTheStoreAndKeepsTheOffer) {
    Game().StartSudokuGame();
    // One coin short of the price of 100. The single coin added later makes 99 + 1 = 100, and the
    // successful continue leaves 0.
    Saves().GetCoin(99);
    LoseNormally();
    ASSERT_TRUE(Press("CoinContinue"));
    EXPECT_EQ(Sounds(SoundId::ButtonClickClose), 1);
    EXPECT_EQ(storeOpened, 1);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"No Coin."}));
    EXPECT_EQ(Record().CoinCount().Value(), 99);
    // Longer than the 0.55 s in which a closing offer fades out elsewhere in these tests, so an
    // offer that had begun to close would be gone by now.
    Run(1.0);
    EXPECT_TRUE(offer.IsOpen());
    EXPECT_EQ(Alpha(offer), 1.f);

    Saves().GetCoin(1);  // bought in the store
    ASSERT_TRUE(Press("CoinContinue"));
    EXPECT_EQ(Record().CoinCount().Value(), 0);
}

// The store opened over the offer hides the medium rectangle while it is open, and the offer shows it again
// when it is back on top; the banner stays hidden throughout. A store opened with no offer on screen leaves
// the advertisements alone.
TEST_F(UIGameFailMenuTest, TheStoreOpenedOverTheOfferHidesTheRectangleUntilTheOfferIsBackOnTop) {
    Game().StartSudokuGame();
    LoseNormally();
    // Drops the banner and rectangle calls made by the loss itself, so the next comparison sees
    // just what opening the store adds.
    ads->calls.clear();
    ASSERT_TRUE(Press("CoinContinue"));  // too few coins: the store opens
    EXPECT_EQ(ads->calls, (std::vector<std::string>{std::string("HideMREC") + kDefault}));
    ads->calls.clear();
    Game().BackFromStoreMenu();
    EXPECT_EQ(ads->calls, (std::vector<std::string>{std::string("ShowMREC") + kDefault}));

    Saves().GetCoin(100);
    ASSERT_TRUE(Press("CoinContinue"));
    // Lets the paid continue finish closing the offer. After that, a trip to the store and back
    // must not bring the rectangle up again.
    Run(0.6);
    ads->calls.clear();
    Game().CallStoreMenu();
    Game().BackFromStoreMenu();
    EXPECT_TRUE(ads->calls.empty()) << "the offer has closed; the rectangle is not its to show";
}

// The panel stops taking presses as it starts to slide out, so a double tap pays once.
TEST_F(UIGameFailMenuTest, ContinuingForCoinsPaysOnceAndClosesTheOffer) {
    Game().StartSudokuGame();
    // Enough for two payments on purpose: one leaves 250 - 100 = 150, while a second would go
    // through and leave 50. With just 100 coins a double charge could be masked by the lack of
    // money.
    Saves().GetCoin(250);
    LoseNormally();
    ads->calls.clear();
    ASSERT_TRUE(Press("CoinContinue"));
    EXPECT_FALSE(Press("CoinContinue"));
    offer.OnUseCoinToContinueClick();  // even a direct call while closing
    EXPECT_EQ(Record().CoinCount().Value(), 150);
    EXPECT_EQ(Game().GameState(), GameState::Gameplay);
    EXPECT_EQ(inputsEnabled, 2) << "the start and the continue";
    EXPECT_EQ(ads->calls, (std::vector<std::string>{std::string("ShowBanner") + kDefault,
                                                    std::string("HideMREC") + kDefault}));
    Run(0.55);
    EXPECT_EQ(Alpha(offer), 0.f);
    EXPECT_FLOAT_EQ(offer._bg->color.a, 0.f);
}

TEST_F(UIGameFailMenuTest, ContinuingByAnAdHangsOnItsAnswer) {
    Game().StartSudokuGame();
    Saves().GetCoin(100);
    struct Case {
        const char* name;
        RecordingAds::Answer answer;
        std::vector<std::string> tips;
        bool continues;
    };
    // The first two answers leave the offer open, so the following pass raises the loss again over
    // an offer that is still showing. Tips are compared as whole lists, hence the empty list for
    // the watched advertisement.
    const Case cases[] = {
        {"not ready", RecordingAds::Answer::Failed, {"Ad is not ready yet, please try again later."}, false},
        {"skipped", RecordingAds::Answer::Skipped, {"Skip ads, lose rewards."}, false},
        {"watched", RecordingAds::Answer::Rewarded, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Run(2.5);  // earlier tips are gone
        LoseNormally();
        // Taken after the loss, so the difference counts just the input events caused by the
        // answer, whatever earlier passes added.
        const int enabled = inputsEnabled;
        ads->calls.clear();
        ASSERT_TRUE(Press("AdContinue"));
        EXPECT_EQ(ads->calls, (std::vector<std::string>{"ShowRewarded(game_fail,UIGameFailMenu)"}));
        // The press merely requests the advertisement; the outcome arrives here. Everything
        // checked below therefore depends on the answer and not on the press.
        ads->AnswerRewarded(c.answer);
        EXPECT_EQ(Tips(), c.tips);
        EXPECT_EQ(offer.IsOpen(), !c.continues);
        EXPECT_EQ(inputsEnabled - enabled, c.continues ? 1 : 0);
        EXPECT_EQ(Record().CoinCount().Value(), 100) << "an ad costs no coins";
    }
}

TEST_F(UIGameFailMenuTest, GivingUpResetsTheEndlessGameOrConfirmsTheLevelLoss) {
    Game().StartSudokuGame();
    // Establishes that starting the game cleared the flag, so finding it set after giving up shows
    // that the button did it.
    EXPECT_FALSE(Record().IsSudokuNewGame);
    LoseNormally();
    ads->calls.clear();
    ASSERT_TRUE(Press("ExitLevel"));
    EXPECT_TRUE(Record().IsSudokuNewGame) << "the saved endless game is reset";
    EXPECT_EQ(Game().GameState(), GameState::MainMenu);
    EXPECT_EQ(Alpha(offer), 0.f) << "hidden at once";
    // No time has passed since the press, so the panel must have jumped to its hidden position
    // instead of sliding there.
    EXPECT_EQ(Panel().LocalPosition().y, -1500.f);
    EXPECT_EQ(ads->calls, (std::vector<std::string>{std::string("ShowBanner") + kDefault,
                                                    std::string("HideMREC") + kDefault}));
    EXPECT_EQ(replayTips, 0);

    Game().StartLevel(3);
    LoseNormally();
    ASSERT_TRUE(Press("ExitLevel"));
    EXPECT_EQ(Sounds(SoundId::ConfirmLose), 1);
    EXPECT_EQ(replayTips, 1);
    EXPECT_EQ(Alpha(replay), 1.f);
    // Leaving through the replay menu is what sets this id to -1, as the label test shows. Giving
    // up the offer must stop one step earlier.
    EXPECT_EQ(Record().LastPlayLevelId, 3) << "confirming the loss does not reset the level yet";
}

// The continue brings a fresh tray on the unchanged board, every piece of which fits somewhere.
class UIGameFailMenuBoardTest : public board_test::BoardSceneFixture, protected HudTestKit {
protected:
    UIGameFailMenuBoardTest() {
        InstallKit(Engine());
        // Built in the body because the kit has to be installed first, which is why this fixture
        // keeps a pointer where the other one binds a reference.
        offer = &HudPrefabs::MakeGameFailMenu(Scene(), *canvas);
        Engine().Step(1.0 / 60);
    }
    UIGameFailMenu* offer = nullptr;
};

TEST_F(UIGameFailMenuBoardTest, ContinuingWithExactlyEnoughCoinsDealsPlaceablePiecesOnTheSameBoard) {
    Load(9, Join(RowBut(0, {}), Join(RowBut(2, {4}), ColumnBut(8, {5, 6}))));
    // Counted after loading and before the loss, so a continue that cleared or added even one cell
    // would show up in the comparison.
    const int filled = FilledCount();
    SaveManager::Instance().GetCoin(100);
    GameManager::Instance().OnLevelFail.Invoke(GameOverType::Normal);
    Run(0.85);
    offer->OnUseCoinToContinueClick();
    Run(0.7);
    EXPECT_EQ(SaveManager::Instance().Save().CoinCount().Value(), 0);
    EXPECT_EQ(FilledCount(), filled);
    // Asserted before the loop, since an empty tray would let the loop pass without checking a
    // single piece.
    ASSERT_EQ(tray->RemainingPuzzles().size(), 3u);
    for (const auto& piece : tray->RemainingPuzzles()) EXPECT_TRUE(piece->IsValid());
}
