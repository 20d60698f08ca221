#pragma once
// The game, headless and in-process, for whole-game tests and for a playing bot: builds an engine with the
// game's own scene (GameSceneAssembly::Build, exactly as the executable does) over a data folder, then
// plays it through the pointer, one frame of 1/60 s at a time. Same seed, same data and same moves give the
// same game, so every drag it makes can be written out as a --script for the executable.
//
//   GameDriver game({.dataDir = dir, .seed = 7, .level = 3});
//   game.StartGame();                                  // the first frame: levels load, the game starts
//   for (Puzzle* piece : game.TrayPieces())
//       if (auto cells = game.LegalDrops(*piece); !cells.empty()) { game.Drag(*piece, cells.front()); break;
//       }
//
// The engine and the game's data folder are process-wide while a driver lives (the engine is the current
// one, the data folder is the application's); make one driver at a time.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppOptions.h"
#include "app/DrivenPointer.h"
#include "app/GesturePointer.h"
#include "app/PointerScript.h"
#include "app/scene/GameSceneAssembly.h"
#include "engine/core/Engine.h"
#include "engine/time/WallClock.h"
#include "gameplay/Vector2Int.h"

class Puzzle;
class ChessBoard;
class GameManager;

namespace ornath::app {

struct GameDriverOptions {
    std::filesystem::path dataDir = {};
    uint32_t seed = 1;
    // A level to start; none: the endless game, or the main menu when `mainMenu` is set.
    std::optional<int> level = {};
    bool mainMenu = false;
    // Whether the random reward popup may be offered (after placements and before the level reward menu).
    // Off, the reward pacing always declines, so a scripted game is not interrupted at random.
    bool randomRewardOffers = false;
    // The calendar "now" of the daily rules; none: one that starts at the real time and moves with the
    // frames, as a headless run of the executable has.
    std::shared_ptr<const engine::IWallClock> wallClock = {};
    // Whether the device has a network, as the game's network check sees it. Forced, so that the no-network
    // view never covers a game played on a machine without one unless asked for.
    bool online = true;
    // Another pointer to play through; it must also be the engine's pointer source. None: the driver's own.
    GesturePointer* pointer = nullptr;
    engine::IPointerSource* pointerSource = nullptr;
};

class GameDriver {
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;
    static constexpr int DefaultMoveSteps = 6;

    explicit GameDriver(GameDriverOptions options);
    ~GameDriver();
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    engine::Engine& Engine() { return *_engine; }
    GameScene& Scene() { return _scene; }
    ChessBoard& Board() const;
    GameManager& Game() const;

    // Runs the first frame (the level data loads and the chosen game starts) and then frames until the game
    // takes touches (a level's goal tip has closed); false when it did not within `seconds`.
    bool StartGame(double seconds = 8);
    // Runs frames until the touch input is on and no placement is settling (at most `seconds`).
    bool WaitUntilPlayable(double seconds = 8);
    bool IsPlayable() const;
    void Step(int frames = 1);
    void Advance(double seconds);
    // Runs frames until the board has settled the last placement and the tray has slid in (at most
    // `seconds` of game time).
    void Settle(double seconds = 5);

    // The pieces on the tray, in slot order.
    std::vector<Puzzle*> TrayPieces() const;
    // The cells where the piece's origin block may be dropped now (the tutorial's rule included), in cell
    // index order.
    std::vector<Vector2Int> LegalDrops(const Puzzle& piece) const;
    // Where a piece is on screen (its origin block), and where the finger must be let go to drop its origin
    // block on `cell` (the board tests the point 200 units above the finger), in reference-canvas units.
    engine::Vector2 ScreenOf(const Puzzle& piece) const;
    engine::Vector2 ScreenForDrop(const Puzzle& piece, Vector2Int cell) const;

    // Press on the piece, move in `steps` frames to the drop point of `cell`, release, settle. True when
    // the piece left the tray for the board.
    bool Drag(Puzzle& piece, Vector2Int cell, int steps = DefaultMoveSteps);
    // The same gestures to arbitrary points (a drop that misses, a press on nothing, a tap).
    void DragPoints(engine::Vector2 from, engine::Vector2 to, int steps = DefaultMoveSteps);
    void Tap(engine::Vector2 at);
    // Waits (at most `seconds`, and at least the one frame that shows the button holds still) for a button
    // of that object name to be shown, interactable and not covered, then taps its middle; false when none
    // came, with the reason in LastFailure().
    bool TapButton(std::string_view name, double seconds = 3);
    // Why the last helper that answered false did so.
    const std::string& LastFailure() const { return _lastFailure; }
    // Where such a button can be tapped now, if anywhere.
    std::optional<engine::Vector2> ButtonOnTop(std::string_view name) const;
    // Waits (at most `seconds`) for a simulated full-screen advertisement to offer its close button and taps
    // it; false when none came. The start-up app-open advertisement comes about 2 s into a run.
    bool CloseAdvertisement(double seconds = 10);
    bool IsAdvertisementShown() const;

    // Every gesture made so far, timed as the executable's --script wants them.
    const std::vector<PointerScriptStep>& Recorded() const { return _recorded; }
    std::string RecordedScript() const;

private:
    void Record(PointerScriptStep::Action action, engine::Vector2 position);

    GameDriverOptions _options;
    AppOptions _appOptions;
    DrivenPointer _ownPointer;
    GesturePointer* _pointer;
    std::unique_ptr<engine::Engine> _engine;
    GameScene _scene;
    std::vector<PointerScriptStep> _recorded;
    std::string _lastFailure;
};

}  // namespace ornath::app
