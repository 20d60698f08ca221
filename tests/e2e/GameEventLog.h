/*
 * Subscribes to the manager's events on construction, appends a timestamped entry as each handler
 * runs, and unsubscribes on destruction. The start of the game over is kept apart from the
 * entries, so that delays can be measured from it.
 */
#pragma once
// The game manager's end-of-game events as they come, each with the real time of its frame.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "gameplay/GameManager.h"

namespace ornath::e2e {

class GameEventLog {
public:
    struct Entry {
        std::string name;
        double at;
    };

    explicit GameEventLog(GameManager& game) : _game(game) {
        _tokens.push_back(game.OnDisableGameplayInput.Add([this] {
            // Input can be disabled in other states too, so the state is checked. The negative
            // start value means "not yet", which keeps the first moment if the event repeats.
            if (_game.GameState() == GameState::GameOver && gameOverAt < 0) gameOverAt = Now();
        }));
        _win = game.OnLevelWin.Add([this] { Push("OnLevelWin"); });
        _exit = game.OnLevelExit.Add(
            [this](bool win) { Push(win ? "OnLevelExit(true)" : "OnLevelExit(false)"); });
        _reward = game.OnLevelReward.Add([this] { Push("OnLevelReward"); });
        _bomb = game.OnTimerBombFail.Add([this] { Push("OnTimerBombFail"); });
        _fail = game.OnLevelFail.Add([this](GameOverType reason) {
            Push(reason == GameOverType::TimerBomb ? "OnLevelFail(TimerBomb)" : "OnLevelFail(Normal)");
        });
    }
    // The handlers capture this object, so they must be gone before it is. The manager has to
    // outlive the log.
    ~GameEventLog() {
        for (auto token : _tokens) _game.OnDisableGameplayInput.Remove(token);
        _game.OnLevelWin.Remove(_win);
        _game.OnLevelExit.Remove(_exit);
        _game.OnLevelReward.Remove(_reward);
        _game.OnTimerBombFail.Remove(_bomb);
        _game.OnLevelFail.Remove(_fail);
    }
    // A copy's handlers would still write to the original, and both would remove the same tokens.
    GameEventLog(const GameEventLog&) = delete;
    GameEventLog& operator=(const GameEventLog&) = delete;

    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const Entry& e : entries) out.push_back(e.name);
        return out;
    }
    // Seconds from the start of the game over to the event; -1 when it did not come.
    double SecondsAfterGameOver(const std::string& name) const {
        // The first entry of that name counts: game over at 12.0 and the event at 14.5 give 2.5.
        for (const Entry& e : entries)
            if (e.name == name) return e.at - gameOverAt;
        return -1;
    }

    std::vector<Entry> entries;
    double gameOverAt = -1;

private:
    static double Now() { return engine::Engine::Current().time().unscaledTime; }
    void Push(std::string name) { entries.push_back({std::move(name), Now()}); }

    GameManager& _game;
    std::vector<engine::EventToken> _tokens;
    engine::EventToken _win, _exit, _reward, _bomb, _fail;
};

}  // namespace ornath::e2e
