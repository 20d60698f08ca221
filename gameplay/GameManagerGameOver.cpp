// The end of a game: GameOver and its timed routine. The waits run in real time, so a paused time scale
// does not hold the sequence up.
#include <string>

#include "data/SaveManager.h"
#include "engine/core/Handle.h"
#include "foundation/AudioManager.h"
#include "foundation/BlockerBehavior.h"
#include "foundation/BlockerLocator.h"
#include "gameplay/GameEventRegistry.h"
#include "gameplay/GameManager.h"
#include "services/AnalyticsEvents.h"

using Tovric::GameEvent::GameEventRegistry;

namespace {

// Holds the scene's input blocker from its creation until Release or its destruction, whichever comes
// first. Living in the routine's frame, it lets go however the routine ends.
class ScreenInputHold {
public:
    ScreenInputHold() : _blocker(BlockerLocator::GetBlockerBehavior()) {
        if (BlockerBehavior* blocker = _blocker.Get()) blocker->Block("", false);
    }
    ScreenInputHold(const ScreenInputHold&) = delete;
    ScreenInputHold& operator=(const ScreenInputHold&) = delete;
    ~ScreenInputHold() { Release(); }

    void Release() {
        if (!_held) return;
        _held = false;
        if (BlockerBehavior* blocker = _blocker.Get()) blocker->Unblock();
    }

private:
    engine::Handle<BlockerBehavior> _blocker;
    bool _held = true;
};

}  // namespace

void GameManager::GameOver(bool isWin, GameOverType reason) {
    if (_gameState == ::GameState::GameOver) return;
    if (isWin && _gameMode != ::GameMode::Level) return;
    _gameOverRoutine = StartCoroutine(GameOverRoutine(isWin, reason));
}

void GameManager::CutGameOverSequenceShort() {
    if (_gameOverRoutine.IsRunning()) StopCoroutine(_gameOverRoutine);
    _gameOverRoutine = {};
    _rewardPending = 0;
}

engine::Routine GameManager::GameOverRoutine(bool isWin, GameOverType reason) {
    ScreenInputHold hold;
    const ::Save& save = SaveManager::Instance().Save();
    const std::string levelId = std::to_string(save.LastPlayLevelId);
    const bool isNewWin = save.LastPassedLevelId + 1 == save.LastPlayLevelId;  // before the win is recorded

    if (isWin) {
        AnalyticsEvents::GameEnd(LevelModeName, levelId, 1);
        SetState(::GameState::GameOver);
        _isNewWin = isNewWin;
        OnDisableGameplayInput.Invoke();

        co_await engine::WaitForSecondsRealtime(WinToEffectSeconds);
        AudioManager::Instance().StopMusic();
        OnLevelWin.Invoke();

        co_await engine::WaitForSecondsRealtime(EffectToExitSeconds);
        OnLevelExit.Invoke(true);

        co_await engine::WaitForSecondsRealtime(ExitToRewardSeconds);
        const uint64_t win = ++_lastWin;
        _rewardPending = win;
        const engine::Handle<GameManager> self(this);
        const bool triggered =
            GameEventRegistry::Trigger(GameEventRegistry::RandomRewardEventName, [self, win](bool done) {
                if (GameManager* manager = self.Get()) manager->OnRandomRewardDone(win, done);
            });
        // Without the event nothing would ever call back, and the reward menu would never open.
        if (!triggered) OnRandomRewardDone(win, false);
        hold.Release();
        co_return;
    }

    if (_gameMode == ::GameMode::Level) {
        AnalyticsEvents::GameEnd(LevelModeName, levelId, 0);
    } else {
        AnalyticsEvents::GameEnd(SudokuModeName, "0", 0);
    }
    SetState(::GameState::GameOver);
    OnDisableGameplayInput.Invoke();

    co_await engine::WaitForSecondsRealtime(FailSeconds);
    if (reason == GameOverType::TimerBomb) {
        OnTimerBombFail.Invoke();
        co_await engine::WaitForSecondsRealtime(TimerBombExtraSeconds);
    }
    OnLevelFail.Invoke(reason);
    hold.Release();
}

void GameManager::OnRandomRewardDone(uint64_t win, bool /*done*/) {
    if (_rewardPending != win) return;  // answered already, or the game has moved on
    _rewardPending = 0;
    OnLevelReward.Invoke();
}
