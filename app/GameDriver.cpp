/*
 * Runs the game's own scene headless in this process and plays it through a pointer. The
 * constructor sets up process-wide state (data path, player store), then the engine, then the
 * scene; the destructor takes them down again. The waiting helpers all advance through Step and
 * count their limits in frames, so results do not depend on the machine's speed. Each gesture is
 * recorded, handed to the pointer and followed by one frame, in that order, and the record can be
 * printed as a script. Positions are read from the live scene, so they should be asked for again
 * after frames have run.
 */
#include "app/GameDriver.h"

#include <algorithm>
#include <cstdio>

#include <fmt/format.h>

#include "data/SaveManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/PointerInput.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/sdl/SpriteCatalogue.h"
#include "engine/storage/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIRaycaster.h"
#include "gameplay/ChessBoard.h"
#include "gameplay/GameManager.h"
#include "gameplay/InputManager.h"
#include "gameplay/Puzzle.h"
#include "screens/UIPuzzleTable.h"
#include "sdk/ads/SimulatedAdPanel.h"
#include "sdk/ads/UiAdPresenter.h"
#include "sdk/common/SdkServices.h"
#include "services/PlayManStore.h"
#include "services/RewardPointsManager.h"
#include "services/ServiceRuntime.h"

namespace ornath::app {

namespace {
// A recorded gesture is applied by the executable at the first frame whose time has reached it; a quarter
// frame before the frame it was made for keeps float sums from pushing it one frame late.
constexpr double kScriptLead = GameDriver::FrameSeconds / 4;
}  // namespace

// The pointer choice reads the member `_options`, because the parameter has already been moved
// from. `_pointer` may hold the address of the driver's own member, which a copied driver would
// leave pointing into the old object.
GameDriver::GameDriver(GameDriverOptions options)
    : _options(std::move(options)), _pointer(_options.pointer ? _options.pointer : &_ownPointer) {
    engine::Application::SetDataPath(_options.dataDir);
    // A new run of the game: the player record is read again from this data folder.
    PlayManStore::ResetInstance();
    // As in a headless run of the executable: the calendar starts now and moves with the frames.
    if (!_options.wallClock) {
        _options.wallClock = std::make_shared<engine::GameTimeWallClock>(std::chrono::system_clock::now());
    }

    _engine = std::make_unique<engine::Engine>();
    // `pointer` takes the gestures in and `pointerSource` hands them to the engine. Replace both
    // or neither; with only one replaced, the gestures go to an object the engine does not poll.
    _engine->System<engine::PointerInput>().SetSource(_options.pointerSource ? _options.pointerSource
                                                                             : &_ownPointer);
    _engine->System<engine::EventSystem>();
    _engine->System<engine::AudioSystem>();
    engine::SpriteCatalogue::Shared().RegisterNativeSizes(_engine->System<engine::SpriteCatalog>());
    // Before the reward pacing below is made: it reads the clock when it is.
    _engine->System<ServiceRuntime>().SetWallClock(_options.wallClock);
    if (!_options.randomRewardOffers) {
        // The pacing's every draw lands on the top of its range, which never passes the offer's chance.
        _engine->System<ServiceRuntime>().RewardPoints().SetDraw([](int, int hi) { return hi - 1; });
    }
    _engine->System<sdk::SdkServices>().LocalNetwork().Force(
        _options.online ? sdk::NetworkReachability::ReachableViaLocalAreaNetwork
                        : sdk::NetworkReachability::NotReachable);

    _appOptions.headless = true;
    _appOptions.seed = _options.seed;
    _appOptions.level = _options.level;
    // Set when neither a level nor the menu was asked for, because options with neither a level
    // nor the endless flag open the main menu.
    _appOptions.endless = !_options.level && !_options.mainMenu;
    _appOptions.dataDir = _options.dataDir;
    AppContext context{*_engine, _appOptions, _options.seed, _options.wallClock};
    _scene = GameSceneAssembly::Build(context);
}

// The pause comes first so that the game can save while its objects exist. The explicit reset
// destroys the engine before `_scene`; by member order it would go after it. The player store is
// dropped last, once nothing in the engine can still use it.
GameDriver::~GameDriver() {
    _engine->ApplicationPause(true);
    _engine.reset();
    PlayManStore::ResetInstance();
}

ChessBoard& GameDriver::Board() const {
    return *_scene.gameplay.board.board;
}

GameManager& GameDriver::Game() const {
    return GameManager::Instance();
}

bool GameDriver::StartGame(double seconds) {
    Step();
    return WaitUntilPlayable(seconds);
}

// Input is tested first, so a scene without it is simply not playable. An enabled input alone is
// not enough: the board must be still and the game in its Gameplay state.
bool GameDriver::IsPlayable() const {
    const InputManager* input = _scene.gameplay.input;
    return input && input->IsGameplayMapEnabled() && !Board().IsSettling() &&
           GameManager::Instance().GameState() == GameState::Gameplay;
}

// The limit covers only the wait for the first playable frame; the extra 0.7 s comes on top. The
// state is tested again afterwards, because it can change during those frames.
bool GameDriver::WaitUntilPlayable(double seconds) {
    const int limit = static_cast<int>(seconds / FrameSeconds);
    for (int frame = 0; frame < limit && !IsPlayable(); ++frame) Step();
    if (!IsPlayable()) return false;
    // A tray dealt at the start slides in over 0.5 s.
    Advance(0.7);
    return IsPlayable();
}

void GameDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) _engine->Step(FrameSeconds);
}

// Rounds to the nearest frame: 0.7 s is 42 frames, and adding 0.5 keeps a quotient of 41.9999 from
// being cut to 41. Anything under half a frame runs none.
void GameDriver::Advance(double seconds) {
    Step(static_cast<int>(seconds / FrameSeconds + 0.5));
}

// Gives no sign when the limit is reached with the board still settling; ask IsPlayable for that.
// The final 0.7 s runs in either case.
void GameDriver::Settle(double seconds) {
    const int limit = static_cast<int>(seconds / FrameSeconds);
    int frames = 0;
    while (frames < limit && Board().IsSettling()) {
        Step();
        ++frames;
    }
    // The tray's slide-in (0.5 s) and its push-reward check (0.6 s after it) follow a refill.
    Advance(0.7);
}

// The pointers are good only while the pieces live, so fetch the list again after running frames.
// A handle whose piece is gone is skipped, so the list can be shorter than the tray's.
std::vector<Puzzle*> GameDriver::TrayPieces() const {
    std::vector<Puzzle*> pieces;
    if (const UIPuzzleTable* tray = _scene.gameplay.tray) {
        for (const engine::Handle<Puzzle>& piece : tray->RemainingPuzzles()) {
            if (Puzzle* live = piece.Get()) pieces.push_back(live);
        }
    }
    return pieces;
}

// Asks the board itself about each cell, row by row from (0,0), using the width for both axes. The
// tested point is the cell times CellSize, the same one ScreenForDrop aims for, so a cell returned
// here can be passed to Drag while the board stays as it is.
std::vector<Vector2Int> GameDriver::LegalDrops(const Puzzle& piece) const {
    std::vector<Vector2Int> cells;
    if (!piece.IsValid()) return cells;
    const ChessBoard& board = Board();
    const int width = board.BoardWidth();
    for (int y = 0; y < width; ++y) {
        for (int x = 0; x < width; ++x) {
            const engine::Vector2 point{static_cast<float>(ChessBoard::CellSize * x),
                                        static_cast<float>(ChessBoard::CellSize * y)};
            if (board.CheckPuzzleCanPlaceOnBoard(piece, point)) cells.push_back({x, y});
        }
    }
    return cells;
}

// Uses the first block, and the piece's own position when there is no block or the first one is
// gone.
engine::Vector2 GameDriver::ScreenOf(const Puzzle& piece) const {
    const auto& blocks = piece.Blocks();
    if (!blocks.empty() && blocks.front()) return blocks.front()->transform().Position().xy();
    return piece.transform().Position().xy();
}

// Works backwards from the point the board tests to the finger: the offset is taken off and the
// piece's move centre added. With an offset of 200, a move centre of (50, 0) and a tested point of
// (300, 400), the finger goes to (350, 200).
engine::Vector2 GameDriver::ScreenForDrop(const Puzzle& piece, Vector2Int cell) const {
    const engine::Vector2 query{static_cast<float>(ChessBoard::CellSize * cell.x),
                                static_cast<float>(ChessBoard::CellSize * cell.y)};
    const engine::Vector2 finger = query - engine::Vector2{0, InputManager::DragOffsetY} + piece.MoveCenter();
    // Up to here the point is in the drag root's local space; the transform takes it to the space
    // the pointer uses. Without a root it is returned unchanged.
    const engine::GameObject* moveRoot = _scene.gameplay.drag.moveRoot;
    return moveRoot ? moveRoot->transform().TransformPoint(finger) : finger;
}

bool GameDriver::Drag(Puzzle& piece, Vector2Int cell, int steps) {
    // A handle and not the reference, because the piece may be destroyed while the board settles.
    // Its Get then gives null, which matches no piece on the tray, so the drag counts as made.
    const engine::Handle<Puzzle> handle(&piece);
    DragPoints(ScreenOf(piece), ScreenForDrop(piece, cell), steps);
    Settle();
    for (Puzzle* onTray : TrayPieces()) {
        if (onTray == handle.Get()) return false;
    }
    return true;
}

// Takes steps + 2 frames: one for the press, one per move and one for the release, so 8 with the
// default of 6. The last move lands exactly on `to`, so the release does not jump.
void GameDriver::DragPoints(engine::Vector2 from, engine::Vector2 to, int steps) {
    Record(PointerScriptStep::Action::Press, from);
    _pointer->Press(from);
    Step();
    // Zero or a negative count becomes one move, which also keeps the division below from dividing
    // by zero.
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) {
        const engine::Vector2 at =
            engine::Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
        Record(PointerScriptStep::Action::Move, at);
        _pointer->Move(at);
        Step();
    }
    Record(PointerScriptStep::Action::Release, to);
    _pointer->Release(to);
    Step();
}

// The press and the release each get a frame of their own, so the game sees the button go down
// before it comes up.
void GameDriver::Tap(engine::Vector2 at) {
    Record(PointerScriptStep::Action::Press, at);
    _pointer->Press(at);
    Step();
    Record(PointerScriptStep::Action::Release, at);
    _pointer->Release(at);
    Step();
}

bool GameDriver::TapButton(std::string_view name, double seconds) {
    // A player taps a button once it holds still: one that is still sliding or growing in would move away
    // between the press and the release, and the click would be lost. Holding still takes two looks a
    // frame apart, so even a wait of 0 looks twice.
    const int limit = std::max(1, static_cast<int>(seconds / FrameSeconds));
    std::optional<engine::Vector2> before;
    for (int frame = 0; frame <= limit; ++frame) {
        const std::optional<engine::Vector2> at = ButtonOnTop(name);
        // `before` is the place seen one frame earlier, and is empty if the button could not be
        // reached then. A button that is covered for a frame therefore has to be seen twice again
        // before it is tapped.
        if (at && before && engine::Vector2::Distance(*at, *before) < 0.5f) {
            Tap(*at);
            return true;
        }
        before = at;
        if (frame < limit) Step();
    }
    // Only the last look chooses the message: a button reachable then was still moving, otherwise
    // there was none to tap.
    _lastFailure = before ? fmt::format("the button \"{}\" did not hold still within {} s", name, seconds)
                          : fmt::format("no button \"{}\" could be tapped within {} s", name, seconds);
    return false;
}

std::optional<engine::Vector2> GameDriver::ButtonOnTop(std::string_view name) const {
    // Of the buttons of that name that are shown and interactable, the first whose middle a touch would reach
    // (nothing drawn over it catches the touch first).
    std::optional<engine::Vector2> found;
    const engine::Scene& scene = _engine->scene();
    for (int i = 0; i < scene.RootCount() && !found; ++i) {
        scene.GetRoot(i)->VisitSubtree([&](const engine::GameObject& object) {
            // Once a match is stored, later objects are turned away here, so the first one visited
            // is kept. Objects that are not active in the hierarchy are not considered.
            if (found || !object.activeInHierarchy()) return false;
            const engine::Button* button = object.GetComponent<engine::Button>();
            if (object.Name() != name || !button || !button->IsInteractable()) return true;
            engine::Vector2 corners[4];
            button->rectTransform()->GetWorldCorners(corners);
            // Corners 0 and 2 are used as opposite corners, so their mean is the middle: (100,
            // 200) and (300, 260) give (200, 230).
            const engine::Vector2 middle = (corners[0] + corners[2]) * 0.5f;
            const engine::GameObject* hit = engine::UIRaycaster::Raycast(scene, middle);
            // A hit on a child of the button, such as its label, counts as reaching the button.
            if (hit && (hit == &object || hit->IsChildOf(object))) found = middle;
            return !found;
        });
    }
    return found;
}

bool GameDriver::IsAdvertisementShown() const {
    return _scene.services.adPresenter && _scene.services.adPresenter->FullscreenPanel();
}

// Makes one attempt: after the first tap the answer is whether the full-screen panel has gone, and
// a panel still showing gives false. With less than one frame of `seconds` it does not look at
// all.
bool GameDriver::CloseAdvertisement(double seconds) {
    const sdk::UiAdPresenter* presenter = _scene.services.adPresenter.get();
    if (!presenter) return false;
    const int limit = static_cast<int>(seconds / FrameSeconds);
    for (int frame = 0; frame < limit; ++frame) {
        const engine::GameObject* panel = presenter->FullscreenPanel();
        // Looked up again in each frame, because the panel can appear, change or go between two
        // steps.
        const sdk::SimulatedAdPanel* ad =
            panel ? panel->GetComponentInChildren<sdk::SimulatedAdPanel>() : nullptr;
        if (ad && ad->CanClose() && ad->_closeButton) {
            engine::Vector2 corners[4];
            ad->_closeButton->rectTransform()->GetWorldCorners(corners);
            Tap((corners[0] + corners[2]) * 0.5f);
            Step();
            return !presenter->FullscreenPanel();
        }
        Step();
    }
    return false;
}

// Has to be called before the Step that delivers the gesture, since it stamps the coming frame.
// With the clock at 1.0 s that frame is at 1.016667 s, and the quarter-frame lead makes the stamp
// 1.0125: after the current frame, yet safely before the next.
void GameDriver::Record(PointerScriptStep::Action action, engine::Vector2 position) {
    PointerScriptStep step;
    step.time = _engine->time().unscaledTime + static_cast<float>(FrameSeconds) - kScriptLead;
    step.action = action;
    step.position = position;
    _recorded.push_back(step);
}

// Writes lines such as "0.500000 press 540.000 960.000" below a "#" line that the script format
// ignores. Six decimals round to a microsecond, far less than the lead of about 4.2 ms, so
// printing does not move a gesture to another frame.
std::string GameDriver::RecordedScript() const {
    std::string text = "# recorded by the game driver: seconds, action, reference-canvas x y\n";
    char line[96];
    for (const PointerScriptStep& step : _recorded) {
        const char* action = step.action == PointerScriptStep::Action::Press  ? "press"
                             : step.action == PointerScriptStep::Action::Move ? "move"
                                                                              : "release";
        std::snprintf(line, sizeof line, "%.6f %s %.3f %.3f\n", step.time, action, step.position.x,
                      step.position.y);
        text += line;
    }
    return text;
}

}  // namespace ornath::app
