#include "SessionPlayer.h"

#include <memory>
#include <optional>
#include <string_view>

#include "GreedyPlayer.h"
#include "app/GameDriver.h"
#include "data/SaveManager.h"
#include "engine/time/WallClock.h"
#include "gameplay/GameManager.h"

namespace ornath::e2e {

namespace {

using app::GameDriver;

class Session {
public:
    Session(GameDriver& game, RecordedSession& out) : _game(game), _out(out) {}

    // Frames (at most `seconds`) until the named button holds still on top, then a tap on it. What covers
    // it on the way is dealt with first: an advertisement is closed, a random reward offer declined.
    bool Tap(std::string_view name, double seconds = 10) {
        const int limit = static_cast<int>(seconds / GameDriver::FrameSeconds);
        // Where the button was a frame ago, when it was there.
        bool seen = false;
        engine::Vector2 before;
        for (int frame = 0; frame < limit && _out.failure.empty(); ++frame) {
            if (name != OfferButton && ClearCovers()) {
                seen = false;
                continue;
            }
            const std::optional<engine::Vector2> at = _game.ButtonOnTop(name);
            if (at && seen && engine::Vector2::Distance(*at, before) < 0.5f) {
                _game.Tap(*at);
                return true;
            }
            seen = at.has_value();
            if (at) before = *at;
            _game.Step();
        }
        return Fail("no " + std::string(name) + " to tap");
    }

    // True when something was in the way and has been dealt with.
    bool ClearCovers() {
        if (_game.IsAdvertisementShown()) {
            if (!_game.CloseAdvertisement(30)) return Fail("an advertisement never offered its close button");
            ++_out.advertisementsClosed;
            return true;
        }
        if (_game.ButtonOnTop(OfferButton)) {
            if (!Tap(OfferButton, 3)) return false;
            ++_out.offersDeclined;
            _game.Advance(0.3);
            return true;
        }
        return false;
    }

    bool OpenTheStore() {
        if (!Tap("StoreButton")) return false;
        _game.Advance(0.5);
        _out.storeOpened = GameManager::Instance().GameState() == GameState::StoreMenu;
        return Tap("BackButton");
    }

    bool PlayEndless(int placements, int pauseEvery) {
        if (!Tap("PlayButton")) return false;
        ++_out.endlessGames;
        int idleFrames = 0;
        while (_out.endlessPlacements < placements && _out.failure.empty()) {
            if (idleFrames > 60 * 60) return Fail("the endless game stopped taking moves");
            if (ClearCovers()) continue;
            if (GameManager::Instance().GameState() == GameState::GameOver) {
                // The out-of-moves offer is given up, and a new game starts from the main menu.
                if (!Tap("ExitLevel", 8) || !Tap("PlayButton")) return false;
                ++_out.endlessGames;
                continue;
            }
            if (!_game.IsPlayable() || !PlayOne(_out.endlessPlacements)) {
                _game.Step();
                ++idleFrames;
                continue;
            }
            idleFrames = 0;
            if (pauseEvery > 0 && _out.endlessPlacements % pauseEvery == 0 &&
                _out.endlessPlacements < placements) {
                if (!Tap("PauseButton") || !Tap("Continue", 4)) return false;
                _game.Advance(0.5);
            }
        }
        return _out.failure.empty();
    }

    bool PlayTheFirstLevel(int moveCap) {
        if (!Tap("PauseButton") || !Tap("Home", 4) || !Tap("LevelsButton") || !Tap("LevelButton_0")) return false;
        if (!_game.WaitUntilPlayable()) return Fail("the first level never took touches");
        int frames = 0;
        while (GameManager::Instance().GameState() != GameState::GameOver && _out.failure.empty()) {
            if (_out.levelPlacements >= moveCap) return Fail("the first level was not over after the move cap");
            if (++frames > 60 * 600) return Fail("the first level never ended");
            if (ClearCovers()) continue;
            if (!_game.IsPlayable() || !PlayOne(_out.levelPlacements)) _game.Step();
        }
        // The win is announced (and saved) 3 s after the last move; the reward menu follows.
        _game.Advance(3.5);
        _out.levelWon = SaveManager::Instance().Save().LastPassedLevelId >= 1;
        if (_out.levelWon && !Tap("ClaimButton")) return false;
        return _out.failure.empty();
    }

private:
    static constexpr std::string_view OfferButton = "GiveUpButton";

    bool PlayOne(int& count) {
        const bool tutorial = !SaveManager::Instance().Save().IsSudokuTutorialFinished &&
                              GameManager::Instance().GameMode() == GameMode::Sudoku;
        if (!GreedyPlayer::PlayOne(_game, GreedyPlayer::Aim::CollectGoals)) return false;
        ++count;
        if (tutorial) ++_out.tutorialPlacements;
        return true;
    }
    bool Fail(std::string why) {
        if (_out.failure.empty()) _out.failure = std::move(why);
        return false;
    }

    GameDriver& _game;
    RecordedSession& _out;
};

}  // namespace

RecordedSession SessionPlayer::Play(const std::filesystem::path& dataDir, const SessionPlan& plan) {
    RecordedSession out;
    app::GameDriverOptions options;
    options.dataDir = dataDir;
    options.seed = plan.seed;
    options.mainMenu = true;
    // As the executable plays: the reward pacing may offer, and the calendar moves with the frames.
    options.randomRewardOffers = true;
    options.wallClock = std::make_shared<engine::GameTimeWallClock>(plan.start);
    GameDriver game(options);
    Session session(game, out);
    game.Step();
    const bool played = (!plan.openStore || session.OpenTheStore()) &&
                        session.PlayEndless(plan.endlessPlacements, plan.pauseEvery) &&
                        (!plan.playFirstLevel || session.PlayTheFirstLevel(plan.levelMoveCap));
    if (played) game.Advance(1);  // what the last gesture started settles
    out.script = game.RecordedScript();
    out.gameSeconds = game.Engine().time().unscaledTime;
    return out;
}

}  // namespace ornath::e2e
