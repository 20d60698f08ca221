#pragma once
// Headless pictures of the game's main moments, for looking at the game without playing it: each scene is
// the game's own (built as the executable builds it) on a fresh data folder with a fixed seed and clock,
// played through the pointer to the moment and drawn offscreen at the window's default size.
//
// Every picture is a PNG named after its moment ("03-praise.png"); a moment the run cannot reach (a move it
// never finds) is reported and skipped, and the others are still taken.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameDriver.h"
#include "engine/sdl/SdlRenderer.h"

namespace ornath::tour {

class ScreenshotTour {
public:
    explicit ScreenshotTour(std::filesystem::path outDir);
    ~ScreenshotTour();

    // Runs every part of the tour whose name contains `filter` (all when empty). Returns the pictures that
    // could not be taken.
    std::vector<std::string> Run(const std::string& filter);
    const std::vector<std::filesystem::path>& Taken() const { return _taken; }

private:
    struct Part {
        std::string name;
        std::function<void()> play;
    };
    std::vector<Part> Parts();

    // A new game on a fresh data folder: the endless game (its tutorial first), a level, or the main menu.
    app::GameDriver& Start(std::optional<int> level, bool mainMenu = false, uint32_t seed = 20240611);
    bool Shoot(const std::string& name);
    void Miss(const std::string& name, const std::string& why);

    // Tour steps shared by the parts.
    bool PlayTutorialStep();
    bool PlayUntilOutOfMoves(int maxMoves = 200);
    bool PlayLevelToWin(int maxMoves = 200);
    bool PlayUntilBombLife(int life, int maxMoves = 60);
    void CloseOffers();

    void TutorialAndPraise();
    void OutOfMovesAndStore();
    void SpecialBlocks();
    void MagnetLightning();
    void TimerBomb();
    void LevelWinAndReward();

    std::filesystem::path _outDir;
    std::unique_ptr<engine::SdlRenderer> _renderer;
    std::unique_ptr<app::DrivenPointer> _pointer;  // its own, so that a drag can be held still for a picture
    std::unique_ptr<app::GameDriver> _game;
    std::filesystem::path _dataDir;
    std::vector<std::filesystem::path> _taken;
    std::vector<std::string> _missed;
};

}  // namespace ornath::tour
