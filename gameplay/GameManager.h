#pragma once
// The conductor of the game: which screen state the game is in, which mode is played, and the commands that
// start, restart, pause and leave a game or open the store. Every step is announced as an event; the board,
// spawner, goals, input and screens react to them and send their commands back as direct calls.
//
// The end of a game (win or loss) is a timed routine started by GameOver (GameManagerGameOver.cpp). It holds
// the screen input blocker for its whole run and releases it on every way out: at its last step, when a new
// game or the main menu cuts it short, and when the manager goes away.
#include <cstdint>
#include <functional>

#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/time/Routine.h"
#include "foundation/Singleton.h"
#include "gameplay/GameMode.h"
#include "gameplay/GameOverType.h"
#include "gameplay/GameState.h"

class DataManager;

class GameManager : public Singleton<GameManager> {
public:
    static constexpr int SudokuLevelId = -1;
    // The mode names the analytics events carry.
    static constexpr const char* LevelModeName = "level_mode";
    static constexpr const char* SudokuModeName = "sudoku_mode";
    static constexpr int TargetFrameRate = 60;
    // The end-of-level steps, in real seconds.
    static constexpr float WinToEffectSeconds = 3.f;
    static constexpr float EffectToExitSeconds = 2.f;
    static constexpr float ExitToRewardSeconds = 2.f;
    static constexpr float FailSeconds = 1.f;
    static constexpr float TimerBombExtraSeconds = 1.f;

    ::GameState GameState() const { return _gameState; }
    ::GameMode GameMode() const { return _gameMode; }
    ::GameState PreviousGameState() const { return _previousGameState; }
    bool IsNewWin() const { return _isNewWin; }
    // True from a GameOver until its sequence has run its last step (or was cut short).
    bool IsGameOverSequenceRunning() const { return _gameOverRoutine.IsRunning(); }

    engine::Event<> OnGameStart;
    engine::Event<> OnGameLoaded;
    engine::Event<> OnMainMenu;
    engine::Event<> OnStoreMenuOpen;
    engine::Event<> OnStoreMenuClose;
    engine::Event<int, ::GameMode, bool> OnLevelDataSetup;  // level id, mode, is new game
    engine::Event<int, ::GameMode, bool> OnLevelStart;      // level id, mode, is new game
    engine::Event<std::function<void()>> OnGoalTipShow;     // done: the tip calls it when it closes
    engine::Event<> OnGoalTipHide;
    engine::Event<> OnGameFailReplayTip;
    engine::Event<> OnLevelWin;
    engine::Event<GameOverType> OnLevelFail;
    engine::Event<> OnTimerBombFail;
    engine::Event<> OnLevelReward;
    engine::Event<bool> OnLevelExit;  // is win
    engine::Event<> OnEnableGameplayInput;
    engine::Event<> OnDisableGameplayInput;

    void StartLevel(int levelId);
    void StartSudokuGame();
    void RestartCurrentLevel();
    void ExitCurrentLevel(bool reset);
    void RestartFromFail();
    void ConfirmGameFail();
    void GamePause();
    void GameResume();
    void CallStoreMenu();
    void BackFromStoreMenu();
    // Starts the end sequence and returns at once. Ignored while the game is over already, and a win outside
    // the level mode is ignored entirely.
    void GameOver(bool isWin, GameOverType reason);

    // Handler of the level data loader's loaded event.
    void HandleLevelDataLoaded();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void SetState(::GameState state);
    void OnGoalTipDone(uint64_t start);
    void OnRandomRewardDone(uint64_t win, bool done);
    // A new game or the main menu ends whatever end sequence is still running.
    void CutGameOverSequenceShort();
    engine::Routine GameOverRoutine(bool isWin, GameOverType reason);

    ::GameState _previousGameState = ::GameState::MainMenu;
    ::GameState _gameState = ::GameState::MainMenu;
    ::GameMode _gameMode = ::GameMode::Sudoku;
    bool _isNewWin = false;

    engine::Handle<DataManager> _dataManager;
    engine::RoutineHandle _gameOverRoutine;
    // Each level start and each win has its own number, so a goal tip or a reward popup that answers late
    // (or twice) acts once, and only for the game it was opened for.
    uint64_t _lastStart = 0;
    uint64_t _goalTipPending = 0;
    uint64_t _lastWin = 0;
    uint64_t _rewardPending = 0;
};
