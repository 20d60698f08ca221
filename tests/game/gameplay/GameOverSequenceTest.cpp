/*
 * Plays the end of a game on a simulated engine and checks which events come, when they come and
 * whether input is blocked meanwhile. Each test starts a level or an endless game, calls GameOver
 * and then advances the engine clock, since the steps after a win or a loss wait for time to pass.
 * The recorder behind Record() notes each event with its time and the blocker's state, and At()
 * turns that time into seconds since _start. The recorder therefore has to be emptied and _start
 * taken after the game has started and before GameOver is called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FlowTestSupport.h"
#include "data/SaveManager.h"
#include "engine/storage/Application.h"
#include "engine/time/Time.h"
#include "foundation/AudioManager.h"
#include "gameplay/Block.h"
#include "gameplay/ChessBoard.h"

using flowtest::FlowFixture;
using flowtest::Raised;
using flowtest::ScopedGameEvent;
using flowtest::ScriptedRewardEvent;

namespace {

// The engine moves in whole frames, so a step due at 3.0 s may come slightly late. Event times are
// compared with a tolerance of two frames, about 0.033 s.
constexpr double Frame = 1.0 / 60;

class GameOverSequenceTest : public FlowFixture {
protected:
    // A level in play, the sequence's clock at 0 when GameOver is called.
    void PlayLevel(int levelId = 1) {
        PastFirstFrame();
        Game().StartLevel(levelId);
        // Starting a game raises events of its own. They are dropped here because the tests
        // compare the complete list of names, where one extra entry would fail.
        Record().Clear();
        _start = Now();
    }
    void PlayEndless() {
        PastFirstFrame();
        Game().StartSudokuGame();
        Record().Clear();
        _start = Now();
    }
    // The manager has announced the game start; only the sequence's events are recorded from here.
    void PastFirstFrame() {
        Record();
        Engine().Step(Frame);
    }
    // Seconds after GameOver at which the event came.
    double At(const std::string& event) {
        const Raised* r = Record().Find(event);
        return r ? r->at - _start : -1;
    }
    // False both for an event that came with input free and for one that did not come, so
    // expecting true checks both at once.
    bool BlockedAt(const std::string& event) {
        const Raised* r = Record().Find(event);
        return r && r->blocked;
    }

    // Engine time when the play helper returned. It stands for the moment of GameOver only as long
    // as a test lets no time pass between the two calls.
    double _start = 0;
};

}  // namespace

TEST_F(GameOverSequenceTest, AWinRunsItsStepsAtThreeFiveAndSevenSecondsWithInputBlocked) {
    // An event that answers at once lets the last step finish in the frame that triggers it, so
    // the blocker is already gone at the end of this test.
    auto reward = std::make_shared<ScriptedRewardEvent>(ScriptedRewardEvent::Reply::AtOnce);
    ScopedGameEvent registered(reward);
    PlayLevel();
    Game().GameOver(true, GameOverType::Normal);

    EXPECT_EQ(Game().GameState(), GameState::GameOver);
    EXPECT_TRUE(Blocked());
    // Just short of the win step at 3 s: input is blocked, but nothing else may have happened yet.
    Engine().Advance(2.9);
    EXPECT_EQ(Record().Names(), (std::vector<std::string>{"OnDisableGameplayInput"}));
    // Brings the total to 7.9 s, past the last step at 7 s.
    Engine().Advance(5.0);

    EXPECT_EQ(Record().Names(), (std::vector<std::string>{"OnDisableGameplayInput", "OnLevelWin",
                                                          "OnLevelExit(true)", "OnLevelReward"}));
    EXPECT_NEAR(At("OnLevelWin"), 3.0, 2 * Frame);
    EXPECT_NEAR(At("OnLevelExit(true)"), 5.0, 2 * Frame);
    EXPECT_NEAR(reward->triggeredAt - _start, 7.0, 2 * Frame);
    for (const char* e : {"OnDisableGameplayInput", "OnLevelWin", "OnLevelExit(true)", "OnLevelReward"}) {
        EXPECT_TRUE(BlockedAt(e)) << e;
    }
    EXPECT_FALSE(Blocked());
    EXPECT_FALSE(Game().IsGameOverSequenceRunning());
    EXPECT_EQ(Game().GameState(), GameState::GameOver);  // until the next level starts or the game is left
}

TEST_F(GameOverSequenceTest, TheWaitsRunInRealTimeWhileTheGameIsPaused) {
    PlayLevel();
    // With a scale of 0 the scaled game time stands still, so the sequence can only go on if its
    // waits count unscaled time.
    engine::Time::SetTimeScale(0);
    Game().GameOver(false, GameOverType::TimerBomb);
    // A timer bomb loss fails after 1 + 1 = 2 s, so 2.5 s is enough if the waits ignore the pause.
    Engine().Advance(2.5);
    EXPECT_NEAR(At("OnLevelFail(TimerBomb)"), 2.0, 2 * Frame);
}

TEST_F(GameOverSequenceTest, ALossWaitsOneSecondAndATimerBombOneMore) {
    struct Case {
        GameMode mode;
        GameOverType reason;
        std::vector<std::string> events;
        // Seconds from GameOver to the last event in the list, which is the failure itself.
        double failAt;
    };
    const std::vector<Case> cases = {
        {GameMode::Level, GameOverType::Normal, {"OnDisableGameplayInput", "OnLevelFail(Normal)"}, 1.0},
        {GameMode::Level,
         GameOverType::TimerBomb,
         {"OnDisableGameplayInput", "OnTimerBombFail", "OnLevelFail(TimerBomb)"},
         2.0},
        {GameMode::Sudoku, GameOverType::Normal, {"OnDisableGameplayInput", "OnLevelFail(Normal)"}, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(flowtest::ReasonName(c.reason));
        SCOPED_TRACE(flowtest::ModeName(c.mode));
        // Each case ends in the game-over state, in which a further GameOver is ignored, so the
        // next one begins with a restarted game.
        RestartGame();
        if (c.mode == GameMode::Level) {
            PlayLevel();
        } else {
            PlayEndless();
        }
        Game().GameOver(false, c.reason);
        EXPECT_TRUE(Blocked());
        Engine().Advance(3);
        EXPECT_EQ(Record().Names(), c.events);
        EXPECT_NEAR(At(c.events.back()), c.failAt, 2 * Frame);
        // The bomb's own event comes after the first second and the failure one second later. The
        // ordinary loss has no such middle step.
        if (c.reason == GameOverType::TimerBomb) {
            EXPECT_NEAR(At("OnTimerBombFail"), 1.0, 2 * Frame);
        }
        EXPECT_TRUE(BlockedAt(c.events.back()));
        EXPECT_FALSE(Blocked());
        EXPECT_EQ(Game().GameState(), GameState::GameOver);
    }
}

// The first-win event is keyed by the level's own number and sent for a won level game only.
TEST_F(GameOverSequenceTest, OnlyAWonLevelRemembersTheFirstWinOfItsOwnNumber) {
    // Collects the first-win keys present for levels 0 to 9. The number is padded to four digits,
    // so level 5 gives fix_game_0005. Looking at the whole range also catches a key written for a
    // neighbouring level.
    const auto firstWins = [] {
        std::vector<std::string> keys;
        for (int level = 0; level <= 9; ++level) {
            const std::string key = fmt::format("fix_game_{:04d}", level);
            if (engine::Application::Prefs().HasKey(key)) keys.push_back(key);
        }
        return keys;
    };
    // The saved progress differs from the level played on purpose: a key built from it would end
    // in 0003 or 0004 instead of 0005.
    SaveManager::Instance().Save().LastPassedLevelId = 3;
    PlayLevel(5);
    Game().GameOver(false, GameOverType::Normal);
    Engine().Advance(3);
    EXPECT_EQ(firstWins(), std::vector<std::string>{}) << "a lost level";

    RestartGame();
    PlayEndless();
    Game().GameOver(false, GameOverType::Normal);
    Engine().Advance(3);
    EXPECT_EQ(firstWins(), std::vector<std::string>{}) << "a lost endless game";

    RestartGame();
    SaveManager::Instance().Save().LastPassedLevelId = 3;
    PlayLevel(5);
    Game().GameOver(true, GameOverType::Normal);
    // Eight seconds cover the whole win sequence, whose last step comes at 7 s, so the key may be
    // written at any step.
    Engine().Advance(8);
    EXPECT_EQ(firstWins(), std::vector<std::string>{"fix_game_0005"});
}

TEST_F(GameOverSequenceTest, ASecondGameOverIsIgnoredUntilTheGameIsLeft) {
    PlayLevel();
    Game().GameOver(true, GameOverType::Normal);
    // The first call decides the result. This loss and the repeated win below must neither replace
    // the running sequence nor start another one.
    Game().GameOver(false, GameOverType::Normal);  // the tray found no piece in the same move
    Game().GameOver(true, GameOverType::Normal);
    Engine().Advance(8);
    EXPECT_EQ(Record().Count("OnLevelFail(Normal)"), 0);
    EXPECT_EQ(Record().Count("OnLevelWin"), 1);
    EXPECT_EQ(Record().Count("OnLevelReward"), 1);

    Record().Clear();
    // Restarting leaves the finished game, so the next GameOver counts again. This time the
    // ordinary loss comes first, and the bomb that follows in the same frame must not add its
    // event.
    Game().RestartFromFail();
    Game().GameOver(false, GameOverType::Normal);
    Game().GameOver(false, GameOverType::TimerBomb);
    Engine().Advance(3);
    EXPECT_EQ(Record().Count("OnLevelFail(Normal)"), 1);
    EXPECT_EQ(Record().Count("OnTimerBombFail"), 0);
}

TEST_F(GameOverSequenceTest, AWinInTheEndlessGameIsIgnoredEntirely) {
    PlayEndless();
    Game().GameOver(true, GameOverType::Normal);
    Engine().Advance(8);
    // Not even the input blocker was raised: the call is dropped before the sequence begins, and
    // the game stays in play.
    EXPECT_TRUE(Record().raised.empty());
    EXPECT_EQ(Game().GameState(), GameState::Gameplay);
    EXPECT_FALSE(Blocked());
}

TEST_F(GameOverSequenceTest, AWinIsNewOnlyForTheFirstLevelNotYetPassed) {
    // Level 5 is played each time. With 4 passed it is the next one and counts as new; with 5 it
    // is a replay, and with 8 it lies far behind.
    struct Case {
        int passed;
        bool isNew;
    };
    for (const Case c : {Case{4, true}, Case{5, false}, Case{8, false}}) {
        SCOPED_TRACE(c.passed);
        Save& save = SaveManager::Instance().Save();
        Game().StartLevel(5);
        // Set after the level has started and before GameOver, which compares the level in play
        // with this number.
        save.LastPassedLevelId = c.passed;
        Game().GameOver(true, GameOverType::Normal);
        // Read without advancing the clock, so the answer has to be settled within the GameOver
        // call.
        EXPECT_EQ(Game().IsNewWin(), c.isNew);
        // Lets the sequence run out before the level is left, so that no step is still pending
        // when the next case starts.
        Engine().Advance(8);
        Game().ExitCurrentLevel(true);
    }
}

// Whatever the random-reward event does, the reward menu opens once per win and the blocker lets go.
TEST_F(GameOverSequenceTest, TheRewardStepGoesOnHoweverTheRewardEventAnswers) {
    struct Case {
        const char* name;
        std::shared_ptr<ScriptedRewardEvent> event;  // none: no event of that name at all
    };
    const std::vector<Case> cases = {
        {"not registered", nullptr},
        {"declines at once",
         std::make_shared<ScriptedRewardEvent>(ScriptedRewardEvent::Reply::AtOnce, false)},
        {"answers at once", std::make_shared<ScriptedRewardEvent>(ScriptedRewardEvent::Reply::AtOnce)},
        {"answers twice", std::make_shared<ScriptedRewardEvent>(ScriptedRewardEvent::Reply::Twice)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The name is passed explicitly because the first case has no event object that could
        // supply one.
        ScopedGameEvent registered(Tovric::GameEvent::GameEventRegistry::RandomRewardEventName, c.event);
        PlayLevel();
        Game().GameOver(true, GameOverType::Normal);
        Engine().Advance(7.5);
        // The case that answers twice must still open one menu, and the one without an event must
        // not wait for an answer that cannot come.
        EXPECT_EQ(Record().Count("OnLevelReward"), 1);
        EXPECT_NEAR(At("OnLevelReward"), 7.0, 2 * Frame);
        EXPECT_FALSE(Blocked());
        Game().ExitCurrentLevel(true);
    }
}

TEST_F(GameOverSequenceTest, ARewardPopupThatClosesLaterOpensTheRewardMenuThenAndOnlyOnce) {
    auto reward = std::make_shared<ScriptedRewardEvent>(ScriptedRewardEvent::Reply::Later);
    ScopedGameEvent registered(reward);
    PlayLevel();
    Game().GameOver(true, GameOverType::Normal);
    Engine().Advance(7.5);
    EXPECT_EQ(reward->triggers, 1);
    EXPECT_EQ(Record().Count("OnLevelReward"), 0);
    EXPECT_FALSE(Blocked());  // the popup takes the touches from here

    Engine().Advance(4);
    // The menu opens on the first answer. The second must find the win already dealt with.
    reward->Answer();
    reward->Answer();
    EXPECT_EQ(Record().Count("OnLevelReward"), 1);
}

TEST_F(GameOverSequenceTest, LeavingDuringTheSequenceEndsItAndReleasesTheBlocker) {
    auto reward = std::make_shared<ScriptedRewardEvent>(ScriptedRewardEvent::Reply::Later);
    ScopedGameEvent registered(reward);
    PlayLevel();
    Game().GameOver(true, GameOverType::Normal);
    // Four seconds lie between the win step at 3 s and the level exit at 5 s, so two steps are
    // still pending when the level is left.
    Engine().Advance(4);
    Game().ExitCurrentLevel(false);
    EXPECT_FALSE(Blocked());
    EXPECT_FALSE(Game().IsGameOverSequenceRunning());
    Record().Clear();
    // Reaches 9 s after GameOver, past the point where the exit and the reward would have come.
    Engine().Advance(5);
    EXPECT_TRUE(Record().raised.empty());
    EXPECT_EQ(reward->triggers, 0);

    // A popup still open from a win that was left opens no reward menu over the next game.
    Game().StartLevel(1);
    Game().GameOver(true, GameOverType::Normal);
    // This second win runs until the reward event has been triggered and is waiting for its
    // answer.
    Engine().Advance(7.5);
    Game().StartLevel(2);
    Record().Clear();
    // The answer belongs to the win that was left, so it must have no effect on level 2.
    reward->Answer();
    EXPECT_EQ(Record().Count("OnLevelReward"), 0);
}

// A bomb's warning is an effect of the board; a won level must not leave it (and its ticking) behind.
TEST_F(GameOverSequenceTest, AWinTakesTheBlocksEffectsAwayAsALossDoes) {
    ChessBoard& board = ChessBoard::Instance();
    PlayLevel();
    engine::GameObject& bombObject = Scene().CreateUIObject("bomb");
    engine::GameObject& warning = Scene().CreateGameObject("danger", &bombObject);
    warning.SetActive(false);
    Block& bomb = bombObject.AddComponentWith<Block>([&warning](Block& b) {
        Block::Pictures pictures;
        pictures._dangerSignal = &warning;
        b.SetPictures(pictures);
    });
    bomb.SetBlockType(Ornath::Data::BlockType::TimerBomb);
    bomb.Life(5);
    bomb.PlusLife();  // at 6 the warning goes under the board's effect root
    ASSERT_EQ(board.AttachedEffectCount(), 1);

    Game().GameOver(true, GameOverType::Normal);
    // The level exit comes at 5 s, and by then the board must have given up its attached effects.
    Engine().Advance(5.5);
    EXPECT_EQ(Record().Count("OnLevelExit(true)"), 1);
    EXPECT_EQ(board.AttachedEffectCount(), 0);
}

TEST_F(GameOverSequenceTest, TheBlockerIsReleasedWhenTheManagerGoesAway) {
    PlayLevel();
    Game().GameOver(false, GameOverType::TimerBomb);
    EXPECT_TRUE(Blocked());
    // Destroys the manager while the bomb's waits are still running. The blocker must not depend
    // on the sequence reaching its end.
    Scene().Destroy(&Game().gameObject());
    Engine().Step(Frame);
    EXPECT_FALSE(Blocked());
    // Longer than the 2 s a bomb loss needs, so a leftover step that blocked input again would
    // show up here.
    Engine().Advance(3);
    EXPECT_FALSE(Blocked());
}

TEST_F(GameOverSequenceTest, TheLevelMusicStopsWithTheWinEffect) {
    AudioManager& audio = AudioManager::Instance();
    Engine().Step(Frame);  // the manager builds its emitters at its first frame
    // A missing emitter or source counts as silence, so the checks for playing music fail on it
    // instead of crashing.
    const auto musicPlaying = [&audio] {
        SoundEmitter* music = audio.MusicEmitter();
        return music && music->audioSource && music->audioSource->IsPlaying();
    };
    PlayLevel();
    EXPECT_TRUE(musicPlaying());
    Game().GameOver(true, GameOverType::Normal);
    // The checks at 2.9 s and 3.1 s enclose the win step at 3 s, which pins the stop of the music
    // to it.
    Engine().Advance(2.9);
    EXPECT_TRUE(musicPlaying());
    Engine().Advance(0.2);
    EXPECT_FALSE(musicPlaying());
}
