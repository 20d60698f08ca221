#pragma once
// Whole games in-process: the game's own scene (built by the same assembly as the executable) over a
// temporary data folder, a seeded game, a manual wall clock, frames of 1/60 s, and every touch made through
// the scripted pointer of the test support (frame-keyed: each gesture reaches the engine at its next poll).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameDriver.h"
#include "data/SaveManager.h"
#include "engine/storage/Application.h"
#include "engine/storage/FileIO.h"
#include "engine/time/DateTime.h"
#include "engine/time/WallClock.h"
#include "gameplay/ChessBoard.h"
#include "gameplay/GameManager.h"
#include "gameplay/Puzzle.h"
#include "support/LogCapture.h"
#include "support/ScriptedPointer.h"
#include "support/TempDir.h"

namespace ornath::e2e {

// The driver's gestures written into the test support's scripted pointer.
class ScriptedGestures final : public app::GesturePointer {
public:
    explicit ScriptedGestures(engine::ScriptedPointer& pointer) : _pointer(pointer) {}
    void Press(engine::Vector2 at) override { _pointer.Press(at); }
    void Move(engine::Vector2 at) override { _pointer.MoveTo(at, 1); }
    void Release(engine::Vector2 at) override { _pointer.ReleaseAt(at); }

private:
    engine::ScriptedPointer& _pointer;
};

class GameRunFixture : public ::testing::Test {
protected:
    static constexpr uint32_t Seed = 20240611;

    ~GameRunFixture() override {
        game.reset();
        // The settings store goes back to its default folder before this test's folder is removed.
        engine::Application::SetDataPath(engine::Application::DefaultDataPath());
    }

    // Starts the game (a run of the executable) on this test's data folder and plays until it takes touches;
    // false when it never did. The advertisement every start shows (about 2 s in) is closed as a player
    // would, unless the test wants to see it.
    bool Launch(std::optional<int> level = std::nullopt, uint32_t seed = Seed) {
        Start(level, seed, false);
        if (!game->StartGame()) return false;
        if (closeStartupAd && !game->CloseAdvertisement()) ADD_FAILURE() << "no advertisement at start-up";
        return game->WaitUntilPlayable();
    }
    // Starts the game as the executable does without options: on the main menu (the start-up
    // advertisement closed unless the test wants to see it). False when the main menu never took touches.
    bool LaunchToMainMenu(uint32_t seed = Seed) {
        Start(std::nullopt, seed, true);
        game->Step();
        if (closeStartupAd && !game->CloseAdvertisement()) ADD_FAILURE() << "no advertisement at start-up";
        return WaitForMainMenu();
    }
    // Runs frames (at most 2 s) until the main menu takes touches.
    bool WaitForMainMenu() {
        for (int frame = 0; frame < 120; ++frame, game->Step()) {
            if (game->ButtonOnTop("PlayButton")) return true;
        }
        return false;
    }
    void Start(std::optional<int> level, uint32_t seed, bool mainMenu) {
        game.reset();
        pointer = std::make_unique<engine::ScriptedPointer>();
        gestures = std::make_unique<ScriptedGestures>(*pointer);
        app::GameDriverOptions options;
        options.dataDir = dir.path();
        options.seed = seed;
        options.level = level;
        options.wallClock = clock;
        options.online = online;
        options.pointer = gestures.get();
        options.pointerSource = pointer.get();
        options.mainMenu = mainMenu;
        options.randomRewardOffers = randomRewardOffers;
        game = std::make_unique<app::GameDriver>(options);
    }
    // Quits the running game (it gets its pause first, as at a real quit).
    void Quit() { game.reset(); }

    ChessBoard& Board() { return game->Board(); }
    GameManager& Game() { return game->Game(); }
    Save& Record() { return SaveManager::Instance().Save(); }

    // The save file as the game wrote it.
    nlohmann::json SaveFile() const {
        const auto text = engine::ReadTextFile(dir.path() / SaveManager::SaveFileName);
        if (!text) return nlohmann::json();
        return nlohmann::json::parse(text.value(), nullptr, false);
    }
    int FilledCells() {
        int n = 0;
        for (const auto& cell : Board().Grids()) n += cell.Block ? 1 : 0;
        return n;
    }
    std::vector<int> FilledIndexes() {
        std::vector<int> out;
        for (const auto& cell : Board().Grids())
            if (cell.Block) out.push_back(cell.Index);
        return out;
    }

    // A move the tray allows now: the first piece that fits, at a cell picked by `pick` from its legal
    // cells. False when no piece can go anywhere.
    template <class Pick>
    bool PlayOne(Pick pick) {
        for (Puzzle* piece : game->TrayPieces()) {
            const std::vector<Vector2Int> cells = game->LegalDrops(*piece);
            if (cells.empty()) continue;
            return game->Drag(*piece, pick(cells));
        }
        return false;
    }
    bool PlayFirstFit() {
        return PlayOne([](const std::vector<Vector2Int>& cells) { return cells.front(); });
    }
    bool PlayRandomFit(std::mt19937& random) {
        return PlayOne([&](const std::vector<Vector2Int>& cells) {
            return cells[std::uniform_int_distribution<size_t>(0, cells.size() - 1)(random)];
        });
    }
    // Plays the endless tutorial's steps (each the one move it allows) until a free game has begun.
    int PlayTutorial(int maxSteps = 10) {
        int steps = 0;
        while (!Record().IsSudokuTutorialFinished && steps < maxSteps) {
            if (!PlayFirstFit()) break;
            ++steps;
        }
        return steps;
    }

    engine::TempDir dir;
    bool online = true;
    bool closeStartupAd = true;
    // Off: the reward pacing never offers the random reward popup (see the driver's option).
    bool randomRewardOffers = false;
    std::shared_ptr<engine::ManualWallClock> clock = [] {
        auto c = std::make_shared<engine::ManualWallClock>();
        c->Set(*engine::ParseDateTime("2024-06-11 09:30:00"));
        return c;
    }();
    std::unique_ptr<engine::ScriptedPointer> pointer;
    std::unique_ptr<ScriptedGestures> gestures;
    std::unique_ptr<app::GameDriver> game;
};

}  // namespace ornath::e2e
