/*
 * Moves the game between main menu, play and store by setting the state and raising events. Start
 * raises OnGameStart, on which the data manager loads its levels; its loaded event comes back to
 * HandleLevelDataLoaded, which announces the main menu. Starting a game first cuts short a running
 * end sequence, then sets state and mode, and raises the setup event before the start event.
 */
#include "gameplay/GameManager.h"

#include <string>

#include "data/SaveManager.h"
#include "engine/core/Engine.h"
#include "engine/util/Log.h"
#include "foundation/AudioManager.h"
#include "foundation/SoundId.h"
#include "gameplay/DataManager.h"
#include "services/AnalyticsEvents.h"

void GameManager::Awake() {
    if (engine::Engine* engine = scene().engine()) {
        engine->targetFrameRate = TargetFrameRate;
        engine->vSyncCount = 0;
    }
}

void GameManager::OnEnable() {
    _dataManager = &DataManager::Instance();
    _dataManager->OnLevelDataLoaded.Add(this, &GameManager::HandleLevelDataLoaded);
}

void GameManager::OnDisable() {
    // The data manager may be gone before this one, hence the null check.
    if (DataManager* data = _dataManager.Get())
        data->OnLevelDataLoaded.Remove(this, &GameManager::HandleLevelDataLoaded);
    _dataManager.Reset();
}

void GameManager::Start() {
    OnGameStart.Invoke();
}

void GameManager::HandleLevelDataLoaded() {
    OnGameLoaded.Invoke();
    OnMainMenu.Invoke();
}

void GameManager::SetState(::GameState state) {
    // Only one step back is kept, and setting the same state twice overwrites it: Gameplay set
    // twice leaves both fields at Gameplay.
    _previousGameState = _gameState;
    _gameState = state;
}

void GameManager::StartLevel(int levelId) {
    AnalyticsEvents::GameBegin(LevelModeName, std::to_string(levelId), 0);
    SaveManager& save = SaveManager::Instance();
    // Read before StartNewLevel can change the save, because both start events report it.
    const bool isNew = save.IsLevelNewGame(levelId);
    if (isNew) save.StartNewLevel(levelId);
    // A level without a resource would otherwise be played on the board and goals of the last saved level.
    if (!save.Save().LevelData || save.Save().LastPlayLevelId != levelId) {
        // Returning before the cut leaves state, mode and any running end sequence as they were.
        engine::Log::Error("Level {} does not exist; it is not started.", levelId);
        return;
    }
    CutGameOverSequenceShort();
    SetState(::GameState::Gameplay);
    _gameMode = ::GameMode::Level;

    OnLevelDataSetup.Invoke(levelId, ::GameMode::Level, isNew);
    OnLevelStart.Invoke(levelId, ::GameMode::Level, isNew);
    AudioManager::Instance().PlayMusic(SoundId::LevelBg);

    // Numbers begin at 1, which leaves 0 in _goalTipPending free to mean that no tip is awaited.
    const uint64_t start = ++_lastStart;
    _goalTipPending = 0;
    const int tips = OnGoalTipShow.Count();
    if (tips == 0) return;
    if (tips > 1) {
        engine::Log::Error("The event OnGoalTipShow has more than 1 delegates.");
        return;
    }
    // Set before the invoke, because a listener may call done at once, from inside it.
    _goalTipPending = start;
    // The tip may keep the callback longer than the manager lives, so it holds a handle and looks
    // the manager up when called.
    const engine::Handle<GameManager> self(this);
    OnGoalTipShow.Invoke([self, start] {
        if (GameManager* manager = self.Get()) manager->OnGoalTipDone(start);
    });
}

void GameManager::OnGoalTipDone(uint64_t start) {
    if (_goalTipPending != start) return;  // a second call, or the tip of a game that has been left
    // Cleared before the events, so a handler that calls done again is turned away by the check
    // above.
    _goalTipPending = 0;
    OnGoalTipHide.Invoke();
    OnEnableGameplayInput.Invoke();
}

void GameManager::StartSudokuGame() {
    AnalyticsEvents::GameBegin(SudokuModeName, "0", 0);
    CutGameOverSequenceShort();
    SetState(::GameState::Gameplay);
    _gameMode = ::GameMode::Sudoku;
    ++_lastStart;
    // Without this, closing the tip of a level left earlier would still hide the tip and enable
    // input in this game.
    _goalTipPending = 0;

    SaveManager& save = SaveManager::Instance();
    const bool isNew = save.Save().IsSudokuNewGame;
    // The saved endless game is cleared before the start is announced: the tray dealt at the start is saved
    // as it is dealt and must survive, and the score shown at the start is the new game's.
    if (isNew) save.StartNewSudokuGame();

    OnLevelDataSetup.Invoke(SudokuLevelId, ::GameMode::Sudoku, isNew);
    AudioManager::Instance().PlayMusic(SoundId::LevelBg);
    OnLevelStart.Invoke(SudokuLevelId, ::GameMode::Sudoku, isNew);
    OnEnableGameplayInput.Invoke();
}

void GameManager::RestartCurrentLevel() {
    switch (_gameMode) {
        case ::GameMode::Level: {
            SaveManager& save = SaveManager::Instance();
            // Copied first, since the reset and the exit handlers below may change the save.
            const int levelId = save.Save().LastPlayLevelId;
            engine::Log::Info("level id: {}", levelId);
            save.ResetNewLevelGame();
            // A level restart raises the exit event alone, so the main menu is not announced in
            // between.
            OnLevelExit.Invoke(false);
            StartLevel(levelId);
            break;
        }
        case ::GameMode::Sudoku:
            // This path does pass through the main menu: state and input go to MainMenu and
            // disabled, then StartSudokuGame sets Gameplay and enables input again.
            ExitCurrentLevel(true);
            StartSudokuGame();
            break;
    }
}

void GameManager::ExitCurrentLevel(bool reset) {
    CutGameOverSequenceShort();
    _goalTipPending = 0;
    if (reset) {
        switch (_gameMode) {
            case ::GameMode::Level:
                SaveManager::Instance().ResetNewLevelGame();
                break;
            case ::GameMode::Sudoku:
                SaveManager::Instance().ResetNewSudokuGame();
                break;
        }
    }
    OnLevelExit.Invoke(false);
    OnMainMenu.Invoke();
    OnDisableGameplayInput.Invoke();
    SetState(::GameState::MainMenu);
}

// Continues the same game: no setup or start event is raised and the save is not reset.
void GameManager::RestartFromFail() {
    SetState(::GameState::Gameplay);
    AudioManager::Instance().PlayMusic(SoundId::LevelBg);
    OnEnableGameplayInput.Invoke();
}

void GameManager::ConfirmGameFail() {
    AudioManager::Instance().PlaySound(SoundId::ConfirmLose);
    OnGameFailReplayTip.Invoke();
}

void GameManager::GamePause() {
    OnDisableGameplayInput.Invoke();
}

void GameManager::GameResume() {
    OnEnableGameplayInput.Invoke();
}

void GameManager::CallStoreMenu() {
    OnStoreMenuOpen.Invoke();
    OnDisableGameplayInput.Invoke();
    // SetState stores the state being left, which BackFromStoreMenu reads to choose where to
    // return.
    SetState(::GameState::StoreMenu);
}

void GameManager::BackFromStoreMenu() {
    OnStoreMenuClose.Invoke();
    ::GameState next;
    if (_previousGameState == ::GameState::Gameplay) {
        OnEnableGameplayInput.Invoke();
        next = ::GameState::Gameplay;
    } else if (_previousGameState == ::GameState::MainMenu) {
        OnMainMenu.Invoke();
        next = ::GameState::MainMenu;
    } else {
        return;
    }
    // The state changes last, so handlers of the events above still see the old one.
    SetState(next);
}
