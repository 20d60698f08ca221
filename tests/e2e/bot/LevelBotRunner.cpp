#include "LevelBotRunner.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BotStrategy.h"
#include "BotView.h"
#include "app/GameDriver.h"
#include "engine/storage/Application.h"
#include "engine/time/DateTime.h"
#include "engine/time/WallClock.h"
#include "gameplay/ChessBoard.h"
#include "gameplay/DataManager.h"
#include "gameplay/GameManager.h"
#include "gameplay/GoalSystem.h"
#include "gameplay/Puzzle.h"
#include "gameplay/PuzzleLibrary.h"

namespace bot {
namespace {

// A loss is announced 1 s (2 s for a bomb) after the last move.
constexpr double LossAnnouncementSeconds = 2.5;
// The start-up advertisement closes a few seconds in; input waits for it and for the goal tip.
constexpr double InputWaitSeconds = 8;
// An advertisement offers its close button after a few seconds.
constexpr double AdvertisementSeconds = 30;

// Puts the settings store back on the default folder once the run's own folder is done with.
class DataFolderScope {
public:
    DataFolderScope() = default;
    ~DataFolderScope() { engine::Application::SetDataPath(engine::Application::DefaultDataPath()); }
    DataFolderScope(const DataFolderScope&) = delete;
    DataFolderScope& operator=(const DataFolderScope&) = delete;
};

// Frames until the board has settled the placement and input is on again (magnet lightnings hold it), or
// the game is over; at most `seconds`.
void StepUntilPlayable(ornath::app::GameDriver& game, double seconds) {
    const int limit = static_cast<int>(seconds / ornath::app::GameDriver::FrameSeconds);
    for (int frame = 0; frame < limit && !game.IsPlayable(); ++frame) {
        if (game.Game().GameState() == GameState::GameOver && !game.Board().IsSettling()) return;
        game.Step();
    }
}

// Subscribes to the announcement of a loss for as long as it lives.
class FailWatch {
public:
    explicit FailWatch(GameManager& game) : _game(game) {
        _fail = _game.OnLevelFail.Add([this](GameOverType reason) {
            _end = reason == GameOverType::TimerBomb ? LevelRun::End::TimerBomb : LevelRun::End::OutOfMoves;
        });
    }
    ~FailWatch() { _game.OnLevelFail.Remove(_fail); }
    FailWatch(const FailWatch&) = delete;
    FailWatch& operator=(const FailWatch&) = delete;

    const std::optional<LevelRun::End>& End() const { return _end; }

private:
    GameManager& _game;
    engine::EventToken _fail = 0;
    std::optional<LevelRun::End> _end;
};

char CellChar(const BotCell& cell) {
    using Ornath::Data::BlockType;
    using Ornath::Data::CoverType;
    if (!cell.Occupied) return '.';
    if (cell.Cover == CoverType::Ice) return cell.CoverLayers >= 2 ? 'J' : 'I';
    if (cell.Cover != CoverType::None) return 'V';
    switch (cell.Type) {
        case BlockType::Star:
            return 'S';
        case BlockType::Magnet:
            return 'M';
        case BlockType::ColorChange:
            return 'C';
        case BlockType::TimerBomb:
            return static_cast<char>('0' + std::max(0, 9 - cell.Life));
        default:
            return 'N';
    }
}

void WriteMove(std::ostream& out, int move, const BotBoard& board, const std::vector<BotPiece>& tray,
               const std::vector<BotGoal>& goals, const std::optional<BotChoice>& choice) {
    out << "move " << move << ", goals (type x still needed):";
    for (const BotGoal& goal : goals) out << " " << static_cast<int>(goal.Type) << "x" << goal.Remaining;
    out << "\n";
    for (int y = board.Width - 1; y >= 0; --y) {
        for (int x = 0; x < board.Width; ++x) out << CellChar(board.At({x, y}));
        out << "\n";
    }
    for (const BotPiece& piece : tray) {
        out << "  slot " << piece.Slot << ":";
        for (const Vector2Int offset : piece.Offsets) out << " (" << offset.x << "," << offset.y << ")";
        out << (piece.Origins && piece.Origins->empty() ? "  fits nowhere" : "") << "\n";
    }
    if (choice) {
        out << "  -> slot " << choice->Move.Slot << " at (" << choice->Move.Origin.x << ","
            << choice->Move.Origin.y << "), lines " << choice->Score.Lines << ", goal items "
            << choice->Score.GoalItems << ", value " << choice->Value << "\n";
    }
}

// Every run starts on one calendar day and moves with its frames, as a headless run of the game does, so a
// run depends on nothing but the level and seed (advertisement cool-downs run out after the same moves).
std::shared_ptr<const engine::IWallClock> FixedClock() {
    return std::make_shared<engine::GameTimeWallClock>(
        engine::ParseDateTime("2024-06-11 09:30:00").value_or(std::chrono::system_clock::time_point{}));
}

bool SameCellsFilled(const BotBoard& a, const BotBoard& b) {
    if (a.Width != b.Width) return false;
    for (size_t i = 0; i < a.Cells.size(); ++i) {
        if (a.Cells[i].Occupied != b.Cells[i].Occupied) return false;
    }
    return true;
}

}  // namespace

const char* LevelRun::Describe(End end) {
    switch (end) {
        case End::Won:
            return "won";
        case End::OutOfMoves:
            return "out of moves";
        case End::TimerBomb:
            return "timer bomb";
        case End::MoveCap:
            return "move cap";
        case End::DragRefused:
            return "drag refused";
        case End::NoEnd:
            return "no end announced";
        case End::NotStarted:
            return "not started";
    }
    return "?";
}

std::filesystem::path LevelBotRunner::FolderFor(int level, uint32_t seed) const {
    const std::filesystem::path folder =
        _dataRoot / ("level_" + std::to_string(level) + "_seed_" + std::to_string(seed));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

int LevelBotRunner::CountLevels() const {
    const DataFolderScope folderScope;
    ornath::app::GameDriver game(
        {.dataDir = FolderFor(0, 0), .seed = 1, .level = 1, .wallClock = FixedClock()});
    game.StartGame(0);  // the levels load in the first frame; no need to wait for the game to take touches
    return DataManager::Instance().LoadedLevelCount();
}

// The driver's drag, with only as many frames after the release as the game needs before the next one.
bool LevelBotRunner::Drag(ornath::app::GameDriver& game, Puzzle& piece, Vector2Int cell) {
    const engine::Handle<Puzzle> handle(&piece);
    game.DragPoints(game.ScreenOf(piece), game.ScreenForDrop(piece, cell), DragSteps);
    StepUntilPlayable(game, 5);
    // A refilled tray slides in, but its pieces can be pressed where they stand at once.
    const std::vector<Puzzle*> after = game.TrayPieces();
    return std::find(after.begin(), after.end(), handle.Get()) == after.end();
}

LevelRun LevelBotRunner::Play(int level, uint32_t seed) const {
    LevelRun run;
    run.Level = level;
    run.Seed = seed;

    const DataFolderScope folderScope;
    ornath::app::GameDriver game(
        {.dataDir = FolderFor(level, seed), .seed = seed, .level = level, .wallClock = FixedClock()});
    FailWatch watch(game.Game());
    // The start waits for the goal tip to close; the advertisement every start shows is closed as a player
    // would.
    if (!game.StartGame() || game.Game().GameMode() != GameMode::Level) return run;
    game.CloseAdvertisement(AdvertisementSeconds);
    StepUntilPlayable(game, InputWaitSeconds);
    if (!game.IsPlayable()) return run;

    const GoalSystem& goals = GoalSystem::Instance();
    const engine::Result<PuzzleLibrary> library = PuzzleLibrary::Load(GameMode::Level);
    const BotLevel levelView = BotView::ReadLevel(goals, library ? library.value() : PuzzleLibrary());
    while (!watch.End() && game.Game().GameState() != GameState::GameOver) {
        if (run.Moves >= _moveCap) {
            run.Result = LevelRun::End::MoveCap;
            return run;
        }
        if (game.IsAdvertisementShown()) {
            game.CloseAdvertisement(AdvertisementSeconds);
            StepUntilPlayable(game, 5);
        }
        const std::vector<Puzzle*> pieces = game.TrayPieces();
        std::vector<BotPiece> tray;
        for (size_t slot = 0; slot < pieces.size(); ++slot) {
            if (pieces[slot]) {
                tray.push_back(BotView::ReadPiece(*pieces[slot], static_cast<int>(slot),
                                                  game.LegalDrops(*pieces[slot])));
            }
        }
        const BotBoard board = BotView::ReadBoard(game.Board());
        const std::vector<BotGoal> levelGoals = BotView::ReadGoals(goals);
        const std::optional<BotChoice> choice = BotStrategy::ChooseMove(board, tray, levelGoals, levelView);
        if (_trace) WriteMove(*_trace, run.Moves + 1, board, tray, levelGoals, choice);
        if (!choice) break;  // the tray should have ended the game; the wait below tells
        const BotPiece& chosen = *std::find_if(
            tray.begin(), tray.end(), [&](const BotPiece& piece) { return piece.Slot == choice->Move.Slot; });
        const std::optional<BotOutcome> expected =
            BotPlacement::Simulate(board, chosen, choice->Move.Origin, levelView);
        if (!Drag(game, *pieces[static_cast<size_t>(choice->Move.Slot)], choice->Move.Origin)) {
            run.Result = LevelRun::End::DragRefused;
            return run;
        }
        ++run.Moves;
        if (!expected || !SameCellsFilled(expected->Board, BotView::ReadBoard(game.Board())))
            ++run.Mispredicted;
    }

    // The level is won the moment its last goal is reached (the win is announced 3 s later); a loss is
    // taken from the game's own announcement, which also tells a bomb from a full board.
    if (game.Game().GameState() == GameState::GameOver && goals.AreAllGoalsFinished()) {
        run.Result = LevelRun::End::Won;
        return run;
    }
    for (double waited = 0; !watch.End() && waited < LossAnnouncementSeconds; waited += 0.25)
        game.Advance(0.25);
    run.Result = watch.End().value_or(LevelRun::End::NoEnd);
    return run;
}

}  // namespace bot
