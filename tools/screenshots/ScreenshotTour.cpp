/*
 * Plays scripted stretches of the real game and saves a picture at chosen moments. Run goes
 * through the list from Parts; each part calls Start for a fresh game in a temporary data folder,
 * steers it through the driver, the pointer or TourPlayer, and calls Shoot when the scene is
 * right. A part that cannot reach its moment records it with Miss and gives up, and those names
 * are Run's result. The current game, its pointer and its folder are shared members that Start
 * replaces, so nothing taken from one game may be used after the next Start.
 */
#include "ScreenshotTour.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "TourPlayer.h"
#include "app/scene/GameLayout.h"
#include "data/SaveManager.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/storage/Application.h"
#include "engine/time/DateTime.h"
#include "engine/ui/UIRenderSystem.h"
#include "gameplay/Block.h"
#include "gameplay/ChessBoard.h"
#include "gameplay/GameManager.h"
#include "gameplay/InputManager.h"
#include "gameplay/Puzzle.h"
#include "gameplay/TutorialSystem.h"

namespace ornath::tour {

namespace {

using Ornath::Data::BlockType;
using Aim = TourPlayer::Aim;

constexpr double kFrame = app::GameDriver::FrameSeconds;

// A level with magnets and timer bombs on its board, and one whose bomb starts a few moves from its warning.
constexpr int kSpecialLevel = 56;
constexpr int kBombLevel = 56;
constexpr int kMagnetLevel = 2;

// mkdtemp writes the final name over the X characters, hence the writable string that is returned
// afterwards. On failure the path is empty, which Start and the destructor read as no folder to
// remove.
std::filesystem::path FreshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ornath-tour-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

}  // namespace

ScreenshotTour::ScreenshotTour(std::filesystem::path outDir) : _outDir(std::move(outDir)) {
    // One renderer serves all the games of the tour. Run and Shoot both test it before use.
    _renderer =
        engine::SdlRenderer::Offscreen(engine::SdlWindow::kDefaultWidth, engine::SdlWindow::kDefaultHeight);
}

ScreenshotTour::~ScreenshotTour() {
    // The game holds raw pointers to _pointer, so it goes first. The data path then moves back to
    // the default before the temporary folder is deleted under it.
    _game.reset();
    _pointer.reset();
    engine::Application::SetDataPath(engine::Application::DefaultDataPath());
    if (!_dataDir.empty()) {
        // A folder that cannot be removed is left behind rather than letting an exception out of
        // the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_dataDir, ignored);
    }
}

// Ends the running game and brings up a new one, ready for its first step. The returned reference
// holds until the next Start or the end of Run, whichever comes first.
app::GameDriver& ScreenshotTour::Start(std::optional<int> level, bool mainMenu, uint32_t seed) {
    // Ended before anything else changes, because it still points at the old _pointer that is
    // replaced below.
    _game.reset();
    // The settings store goes back to its default folder before the last game's folder is removed.
    engine::Application::SetDataPath(engine::Application::DefaultDataPath());
    _pointer = std::make_unique<app::DrivenPointer>();
    std::error_code ignored;
    if (!_dataDir.empty()) std::filesystem::remove_all(_dataDir, ignored);
    _dataDir = FreshFolder();
    auto clock = std::make_shared<engine::ManualWallClock>();
    // The clock is set by hand, so whatever depends on the date or the time of day is the same in
    // each run.
    clock->Set(*engine::ParseDateTime("2024-06-11 09:30:00"));
    app::GameDriverOptions options;
    options.dataDir = _dataDir;
    options.seed = seed;
    options.level = level;
    options.mainMenu = mainMenu;
    options.wallClock = clock;
    // One object is both the pointer the driver moves and the source the game reads, so a press
    // made on _pointer reaches the game at its next step.
    options.pointer = _pointer.get();
    options.pointerSource = _pointer.get();
    _game = std::make_unique<app::GameDriver>(options);
    _game->Engine().System<engine::UIRenderSystem>().SetClearColor(app::GameLayout::kClear);
    // The advertisement is closed before the wait, so the wait is not spent underneath it. The
    // main menu does not go through StartGame; it takes one step first, then a second of game time
    // after the advertisement is closed.
    if (!mainMenu) {
        _game->StartGame();
        _game->CloseAdvertisement();
        _game->WaitUntilPlayable();
    } else {
        _game->Step();
        _game->CloseAdvertisement();
        _game->Advance(1);
    }
    return *_game;
}

// Attaches the renderer just for the picture, so the many steps between pictures run without it. A
// file that cannot be written is recorded as missed; a call without a renderer or a game returns
// false and records nothing.
bool ScreenshotTour::Shoot(const std::string& name) {
    if (!_renderer || !_game) return false;
    engine::UIRenderSystem& render = _game->Engine().System<engine::UIRenderSystem>();
    render.SetRenderer(_renderer.get());
    // A frame draws only so many new sprites; the picture is taken once all are drawn.
    render.RenderNow();
    // RenderNow draws the same moment again without stepping the game, so the scene does not move
    // on. After 30 repeats the picture is taken as it stands.
    for (int i = 0; i < 30 && _renderer->DrewStandIns(); ++i) render.RenderNow();
    // Detached before saving, so the early return below cannot leave it attached.
    render.SetRenderer(nullptr);
    const std::filesystem::path file = _outDir / (name + ".png");
    if (!_renderer->SaveScreenshot(file)) {
        Miss(name, "the picture could not be saved");
        return false;
    }
    _taken.push_back(file);
    std::printf("%s\n", file.string().c_str());
    return true;
}

// Only the name is kept for Run's result; the reason goes to stderr, apart from the paths of saved
// pictures on stdout.
void ScreenshotTour::Miss(const std::string& name, const std::string& why) {
    std::fprintf(stderr, "screenshots: %s: %s\n", name.c_str(), why.c_str());
    _missed.push_back(name);
}

// The names are what Run's filter is matched against. Each part starts its own game, so any of
// them can be left out or played alone. The functions capture this, so the list must not outlive
// the tour.
std::vector<ScreenshotTour::Part> ScreenshotTour::Parts() {
    return {
        {"tutorial", [this] { TutorialAndPraise(); }},
        {"out-of-moves", [this] { OutOfMovesAndStore(); }},
        {"special-blocks", [this] { SpecialBlocks(); }},
        {"magnet", [this] { MagnetLightning(); }},
        {"bomb", [this] { TimerBomb(); }},
        {"win", [this] { LevelWinAndReward(); }},
    };
}

// An empty result means no picture was recorded as missed. Without a renderer the single entry is
// a sentence instead of a picture name.
std::vector<std::string> ScreenshotTour::Run(const std::string& filter) {
    if (!_renderer) return {"the offscreen renderer could not be made"};
    std::error_code error;
    std::filesystem::create_directories(_outDir, error);
    for (const Part& part : Parts()) {
        // Matches any piece of the name: "bl" plays just special-blocks, and an empty filter plays
        // all parts.
        if (!filter.empty() && part.name.find(filter) == std::string::npos) continue;
        part.play();
    }
    _game.reset();
    return _missed;
}

// ---- Steps ---------------------------------------------------------------------------------------------

bool ScreenshotTour::PlayTutorialStep() {
    // Drops the first tray piece on the cell the current step marks. False means there was no
    // step, no piece, or the drag did not succeed.
    const TutorialSystem& tutorial = *_game->Scene().tutorial;
    const StepSO* step = nullptr;
    if (!tutorial.TryGetCurrentStep(GameMode::Sudoku, step) || !step) return false;
    const std::vector<Puzzle*> tray = _game->TrayPieces();
    return !tray.empty() && _game->Drag(*tray.front(), step->SpecificPutDownPosition);
}

void ScreenshotTour::CloseOffers() {
    // Repeats while a give-up button is on top, since one offer may be followed by another. With
    // none showing it returns at once, so it can be called before each move.
    while (_game->ButtonOnTop("GiveUpButton")) {
        _game->TapButton("GiveUpButton", 0);
        _game->Advance(0.5);
        if (_game->IsAdvertisementShown()) _game->CloseAdvertisement(30);
        _game->WaitUntilPlayable(2);
    }
}

// Avoiding clears lets the board fill up, which brings the end sooner. Offers are closed before
// the state is read, because giving up can itself end the game.
bool ScreenshotTour::PlayUntilOutOfMoves(int maxMoves) {
    for (int moves = 0; moves < maxMoves; ++moves) {
        CloseOffers();
        if (_game->Game().GameState() != GameState::Gameplay) return true;
        if (!TourPlayer::PlayOne(*_game, Aim::AvoidClears)) break;
    }
    return _game->Game().GameState() == GameState::GameOver;
}

// The loop ends on a loss as well as on a win, since both leave Gameplay; IsNewWin tells them
// apart in the result.
bool ScreenshotTour::PlayLevelToWin(int maxMoves) {
    for (int moves = 0; moves < maxMoves && _game->Game().GameState() == GameState::Gameplay; ++moves) {
        CloseOffers();
        if (!TourPlayer::PlayOne(*_game, Aim::ClearMost)) break;
    }
    return _game->Game().GameState() == GameState::GameOver && _game->Game().IsNewWin();
}

bool ScreenshotTour::PlayUntilBombLife(int life, int maxMoves) {
    // Gives -1 when the board has no bomb, which is below any life asked for here, so play goes on
    // until one appears.
    auto highest = [this] {
        int most = -1;
        for (const ChessBoardGrid& cell : _game->Board().Grids()) {
            if (const Block* b = cell.Block.Get(); b && b->BlockType() == BlockType::TimerBomb)
                most = std::max(most, b->Life());
        }
        return most;
    };
    for (int moves = 0; moves < maxMoves && highest() < life; ++moves) {
        if (_game->Game().GameState() != GameState::Gameplay) return false;
        if (!TourPlayer::PlayOne(*_game, Aim::AvoidClears)) return false;
    }
    // Asked once more because the last allowed move may be the one that brought the bomb there.
    return highest() >= life;
}

// ---- The parts -----------------------------------------------------------------------------------------

void ScreenshotTour::TutorialAndPraise() {
    app::GameDriver& game = Start(std::nullopt);
    // The hand on its way from the piece to the marked target.
    game.Advance(0.9);
    Shoot("01-tutorial-hand");

    // A drag held over the target, a little off the cells: the drop shadow and the line it would clear.
    const TutorialSystem& tutorial = *game.Scene().tutorial;
    const StepSO* step = nullptr;
    const std::vector<Puzzle*> tray = game.TrayPieces();
    // step is filled in by the call, so it may be read only after this test; the tray is tested
    // too, because its first piece is used next.
    if (!tutorial.TryGetCurrentStep(GameMode::Sudoku, step) || !step || tray.empty()) {
        Miss("02-drag-shadow-and-clear-preview", "no tutorial step");
        return;
    }
    Puzzle& piece = *tray.front();
    const engine::Vector2 from = game.ScreenOf(piece);
    const engine::Vector2 to =
        game.ScreenForDrop(piece, step->SpecificPutDownPosition) + engine::Vector2{30, 25};
    // The drag is driven by hand because the picture is needed while the piece is still held.
    _pointer->Press(from);
    game.Step();
    // Eight even stretches, 1/8 of the way up to 8/8, so the last move lands exactly on the
    // target. The step after each move lets the game see it.
    for (int i = 1; i <= 8; ++i) {
        _pointer->Move(engine::Vector2::Lerp(from, to, static_cast<float>(i) / 8.f));
        game.Step();
    }
    game.Advance(0.3);
    Shoot("02-drag-shadow-and-clear-preview");
    _pointer->Release(to);
    game.Step();
    game.Settle(2);

    // The next step, with the new-best badge on its way to the best score: the target stays in sight.
    game.Advance(0.3);
    Shoot("03-tutorial-next-step");
    PlayTutorialStep();
    // The last step clears a row and a column: the praise word pops in beside the points gained (once the
    // last step's "+10" has faded, as it does when the player takes a moment).
    game.Advance(3.2);
    const std::vector<Puzzle*> last = game.TrayPieces();
    // Asked again because the drags above moved the tutorial on; the pointer from before belongs
    // to an earlier step.
    if (!tutorial.TryGetCurrentStep(GameMode::Sudoku, step) || !step || last.empty()) {
        Miss("04-praise", "the last tutorial step could not be played");
        return;
    }
    game.DragPoints(game.ScreenOf(*last.front()),
                    game.ScreenForDrop(*last.front(), step->SpecificPutDownPosition));
    game.Advance(0.65);
    Shoot("04-praise");
}

void ScreenshotTour::OutOfMovesAndStore() {
    app::GameDriver& game = Start(1);
    if (!PlayUntilOutOfMoves()) {
        Miss("05-out-of-moves", "the level never ran out of moves");
        return;
    }
    game.Advance(2.5);
    Shoot("05-out-of-moves-with-medium-rectangle");
    // Too few coins for the continue: the store opens over the offer.
    SaveManager& save = SaveManager::Instance();
    save.UseCoin(save.Save().CoinCount().Value());
    // If the button is absent, the first picture of this part stands and just the store is
    // recorded as missed.
    if (!game.TapButton("CoinContinue", 3)) {
        Miss("06-store-over-out-of-moves", "no continue button");
        return;
    }
    game.Advance(1.5);
    Shoot("06-store-over-out-of-moves");
}

void ScreenshotTour::SpecialBlocks() {
    Start(kSpecialLevel);
    Shoot("07-level-with-magnets-and-bombs");
}

void ScreenshotTour::MagnetLightning() {
    // A piece carrying a magnet dropped in the row or column of a magnet on the board, a few cells away.
    for (const int level : {kMagnetLevel, kSpecialLevel, 40, 21}) {
        app::GameDriver& game = Start(level);
        for (int moves = 0; moves < 60 && game.Game().GameState() == GameState::Gameplay; ++moves) {
            std::vector<Vector2Int> magnets;
            for (const ChessBoardGrid& cell : game.Board().Grids()) {
                // Magnets under a cover are left out, so the piece is aimed at an uncovered one.
                if (const Block* b = cell.Block.Get(); b && b->BlockType() == BlockType::Magnet &&
                                                       b->CoverType() == Ornath::Data::CoverType::None)
                    magnets.push_back(cell.Position);
            }
            for (Puzzle* piece : game.TrayPieces()) {
                for (const auto& block : piece->Blocks()) {
                    if (!block || block->BlockType() != BlockType::Magnet) continue;
                    for (const Vector2Int cell : game.LegalDrops(*piece)) {
                        // The drop cell is the piece's own position, and its magnet lies at an
                        // offset from it: dropped at (3, 4) with offset (1, 0), the magnet lands
                        // on (4, 4).
                        const Vector2Int at{cell.x + block->Offset().x, cell.y + block->Offset().y};
                        for (const Vector2Int m : magnets) {
                            // Passes over magnets in another row and column, and those fewer than
                            // three cells away. For a magnet landing on (4, 4), one at (4, 1) is 3
                            // away and fits, (4, 2) is too near, and (6, 7) shares no line.
                            if ((m.x != at.x && m.y != at.y) ||
                                std::abs(m.x - at.x) + std::abs(m.y - at.y) < 3)
                                continue;
                            game.DragPoints(game.ScreenOf(*piece), game.ScreenForDrop(*piece, cell));
                            game.Advance(0.3);
                            Shoot("08-magnet-lightning");
                            game.Advance(0.05);
                            Shoot("08-magnet-lightning-flicker");
                            return;
                        }
                    }
                }
            }
            CloseOffers();
            // Without a move this level is given up and the next one in the list is tried.
            if (!TourPlayer::PlayOne(game, Aim::AvoidClears)) break;
        }
    }
    Miss("08-magnet-lightning", "no magnet piece met a magnet on the board");
}

void ScreenshotTour::TimerBomb() {
    app::GameDriver& game = Start(kBombLevel);
    if (!PlayUntilBombLife(Block::TimerBombWarningLife)) {
        Miss("09-bomb-warning", "no bomb reached its warning");
        return;
    }
    // Just after a tick (the move waited 0.7 s after settling): the ring leaves the bomb brightly.
    game.Advance(0.35);
    Shoot("09-bomb-warning");
    // Goes on in the same game until a bomb is one count short of exploding, so that the next move
    // is the one that sets it off.
    if (!PlayUntilBombLife(Block::TimerBombExplodeLife - 1)) {
        Miss("10-bomb-explosion", "no bomb came to its last move");
        return;
    }
    // The last move: the explosion comes as the piece settles.
    const std::optional<TourMove> move = TourPlayer::Choose(game, Aim::AvoidClears);
    // Choose just picks the move. It is played by hand below, because PlayOne waits after a move
    // and the explosion would start during that wait.
    if (!move) {
        Miss("10-bomb-explosion", "no move left for the bomb's last count");
        return;
    }
    game.DragPoints(game.ScreenOf(*move->piece), game.ScreenForDrop(*move->piece, move->cell));
    // Goes frame by frame to stop right where the game ends, within 120 frames. The pictures below
    // then come about 0.12, 0.42 and 3.22 seconds after that point.
    for (int frame = 0; frame < 120 && game.Game().GameState() != GameState::GameOver; ++frame) game.Step();
    game.Advance(0.12);
    Shoot("10-bomb-explosion");
    game.Advance(0.3);
    Shoot("11-bomb-explosion-burning-out");
    game.Advance(2.8);
    Shoot("12-bomb-loss-panel");
}

void ScreenshotTour::LevelWinAndReward() {
    app::GameDriver& game = Start(1);
    if (!PlayLevelToWin()) {
        Miss("13-level-win", "the level was not won");
        return;
    }
    game.Advance(3.8);  // the win effect starts 3 s after the winning move
    Shoot("13-level-win");
    // Leaves the win effect time to pass and the reward menu time to come up; the claim button
    // tapped next belongs to that menu.
    game.Advance(5.5);
    Shoot("14-level-reward-menu");
    if (!game.TapButton("ClaimButton", 4)) {
        Miss("15-reward-burst", "no claim button");
        return;
    }
    game.Advance(0.5);
    Shoot("15-reward-burst");
}

}  // namespace ornath::tour
