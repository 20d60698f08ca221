#pragma once
// Shared by the game-flow tests: a record of every game manager event in raise order (with the real time it
// came at and whether the screen input was blocked then) and a scripted random-reward event.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "../GameTestFixture.h"
#include "engine/core/Engine.h"
#include "foundation/BlockerBehavior.h"
#include "gameplay/GameEventRegistry.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameRandom.h"

namespace flowtest {

inline const char* ModeName(GameMode mode) {
    return mode == GameMode::Level ? "Level" : "Sudoku";
}
inline const char* ReasonName(GameOverType reason) {
    return reason == GameOverType::TimerBomb ? "TimerBomb" : "Normal";
}

struct Raised {
    std::string event;
    double at = 0;  // unscaled seconds since the engine started
    bool blocked = false;
};

// Subscribes to all seventeen events of a game manager.
class EventRecorder {
public:
    EventRecorder(GameManager& game, std::function<bool()> blocked) : _blocked(std::move(blocked)) {
        Hook(game.OnGameStart, "OnGameStart");
        Hook(game.OnGameLoaded, "OnGameLoaded");
        Hook(game.OnMainMenu, "OnMainMenu");
        Hook(game.OnStoreMenuOpen, "OnStoreMenuOpen");
        Hook(game.OnStoreMenuClose, "OnStoreMenuClose");
        game.OnLevelDataSetup.Add([this](int id, GameMode mode, bool isNew) {
            Push(fmt::format("OnLevelDataSetup({},{},{})", id, ModeName(mode), isNew));
        });
        game.OnLevelStart.Add([this](int id, GameMode mode, bool isNew) {
            Push(fmt::format("OnLevelStart({},{},{})", id, ModeName(mode), isNew));
        });
        Hook(game.OnGoalTipHide, "OnGoalTipHide");
        Hook(game.OnGameFailReplayTip, "OnGameFailReplayTip");
        Hook(game.OnLevelWin, "OnLevelWin");
        game.OnLevelFail.Add([this](GameOverType r) { Push(fmt::format("OnLevelFail({})", ReasonName(r))); });
        Hook(game.OnTimerBombFail, "OnTimerBombFail");
        Hook(game.OnLevelReward, "OnLevelReward");
        game.OnLevelExit.Add([this](bool win) { Push(fmt::format("OnLevelExit({})", win)); });
        Hook(game.OnEnableGameplayInput, "OnEnableGameplayInput");
        Hook(game.OnDisableGameplayInput, "OnDisableGameplayInput");
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const Raised& r : raised) out.push_back(r.event);
        return out;
    }
    const Raised* Find(const std::string& event) const {
        for (const Raised& r : raised) {
            if (r.event == event) return &r;
        }
        return nullptr;
    }
    int Count(const std::string& event) const {
        int n = 0;
        for (const Raised& r : raised) n += r.event == event ? 1 : 0;
        return n;
    }
    void Clear() { raised.clear(); }

    std::vector<Raised> raised;

private:
    void Hook(engine::Event<>& event, const char* name) {
        event.Add([this, name] { Push(name); });
    }
    void Push(std::string name) {
        raised.push_back({std::move(name), engine::Engine::Current().time().unscaledTime, _blocked()});
    }
    std::function<bool()> _blocked;
};

// A random-reward event whose answer the test scripts: at once (true or false), twice, or never until the
// test calls Answer.
class ScriptedRewardEvent : public Tovric::GameEvent::IGameEvent {
public:
    enum class Reply { AtOnce, Twice, Later };
    explicit ScriptedRewardEvent(Reply reply, bool result = true) : _reply(reply), _result(result) {}

    std::string GetName() const override { return "RandomRewardEvent"; }
    void Trigger(std::function<void(bool)> done) override {
        ++triggers;
        triggeredAt = engine::Engine::Current().time().unscaledTime;
        pending = std::move(done);
        if (_reply == Reply::Later) return;
        Answer();
        if (_reply == Reply::Twice) Answer();
    }
    void Answer() {
        if (pending) pending(_result);
    }

    int triggers = 0;
    double triggeredAt = -1;
    std::function<void(bool)> pending;

private:
    Reply _reply;
    bool _result;
};

// Stands an event in for one test in place of the registered one of its name (the game's own random reward
// event, for instance), and puts the earlier one back afterwards. A null stand-in leaves the name empty.
class ScopedGameEvent {
public:
    explicit ScopedGameEvent(std::shared_ptr<Tovric::GameEvent::IGameEvent> event)
        : ScopedGameEvent(event->GetName(), event) {}
    ScopedGameEvent(std::string name, std::shared_ptr<Tovric::GameEvent::IGameEvent> event)
        : _name(std::move(name)), _previous(Tovric::GameEvent::GameEventRegistry::Unregister(_name)) {
        if (event) Tovric::GameEvent::GameEventRegistry::Register(std::move(event));
    }
    ~ScopedGameEvent() {
        Tovric::GameEvent::GameEventRegistry::Unregister(_name);
        if (_previous) Tovric::GameEvent::GameEventRegistry::Register(std::move(_previous));
    }
    ScopedGameEvent(const ScopedGameEvent&) = delete;
    ScopedGameEvent& operator=(const ScopedGameEvent&) = delete;

private:
    std::string _name;
    std::shared_ptr<Tovric::GameEvent::IGameEvent> _previous;
};

// The game's fixture with a seeded random source and the scene's input blocker.
class FlowFixture : public GameTestFixture {
protected:
    static constexpr uint32_t Seed = 1234;

    FlowFixture() { SetUpScene(); }

    // A fresh engine and scene (the data folder stays), for tables of cases.
    void RestartGame() {
        _recorder.reset();
        Restart();
        SetUpScene();
    }

    GameManager& Game() { return GameManager::Instance(); }
    bool Blocked() const { return blocker && blocker->IsBlocking(); }
    EventRecorder& Record() {
        if (!_recorder) _recorder = std::make_unique<EventRecorder>(Game(), [this] { return Blocked(); });
        return *_recorder;
    }
    double Now() { return Engine().time().unscaledTime; }

    BlockerBehavior* blocker = nullptr;

private:
    void SetUpScene() {
        GameRandom::Seed(Seed);
        engine::GameObject& canvas = Scene().CreateUIObject("Canvas");
        blocker = &BlockerBehavior::CreateTransparent(canvas);
    }

    std::unique_ptr<EventRecorder> _recorder;
};

}  // namespace flowtest
