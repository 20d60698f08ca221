// The executable plays a level as a player would and its last frame shows the game in progress. The moves
// are found in-process by the same scene with the same seed, written as a --script, and played by the
// executable headless; both runs must end on the same board, and the screenshot must show it.
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "AppRun.h"
#include "GameRunFixture.h"
#include "GreedyPlayer.h"
#include "app/scene/GameLayout.h"
#include "engine/sdl/PngFile.h"
#include "engine/ui/Image.h"
#include "gameplay/Block.h"
#include "gameplay/BoardGrid.h"

namespace ornath::e2e {
namespace {

using engine::Color;
using engine::Vector2;
using Ornath::Data::BlockType;

constexpr int kLevel = 1;
constexpr uint32_t kSeed = 4242;
constexpr int kMoves = 3;

bool Near(Color a, Color b, float tolerance = 0.06f) {
    return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance &&
           std::fabs(a.b - b.b) < tolerance;
}

class GameScreenshotTest : public GameRunFixture {
protected:
    void SetUp() override {
        if (AppPath().empty()) GTEST_SKIP() << "ORNATH_APP is not set (ctest sets it)";
    }
    Color PixelAt(Vector2 ref) const {
        return image->At(static_cast<int>(ref.x * image->width / 1080),
                         static_cast<int>((1920 - ref.y) * image->height / 1920));
    }
    Vector2 CellOnScreen(int index) {
        const int width = Board().BoardWidth();
        const Vector2 local{float(ChessBoard::CellSize * (index % width)),
                            float(ChessBoard::CellSize * (index / width))};
        return game->Scene().gameplay.board.puzzleRoot->transform().TransformPoint(local);
    }

    // A plain block's own colour, read from its picture.
    static Color PlainColour(const Block& block) {
        const engine::GameObject* picture = block.gameObject().FindChild("Normal");
        const engine::Image* image = picture ? picture->GetComponent<engine::Image>() : nullptr;
        return image ? image->color : Color::Clear();
    }

    std::optional<engine::PixelImage> image;
};

TEST_F(GameScreenshotTest, AHeadlessRunOfALevelInProgressShowsTheBoardBlocksGoalBlocksAndTray) {
    // The start-up advertisement is closed as a player would, through the script too.
    ASSERT_TRUE(Launch(kLevel, kSeed));
    for (int i = 0; i < kMoves; ++i)
        ASSERT_TRUE(GreedyPlayer::PlayOne(*game, GreedyPlayer::Aim::AvoidClears));
    ASSERT_EQ(Game().GameState(), GameState::Gameplay);
    const nlohmann::json expected = SaveFile()["LevelData"]["AllBlock"];

    const auto script = dir.path() / "moves.txt";
    std::ofstream(script) << game->RecordedScript();
    if (const char* keep = std::getenv("ORNATH_E2E_SCRIPT")) std::ofstream(keep) << game->RecordedScript();
    const auto shot = dir.path() / "level-in-progress.png";
    const AppRun run = RunApp(
        {"--headless", "--seed", std::to_string(kSeed), "--level", std::to_string(kLevel), "--data-dir",
         (dir.path() / "app").string(), "--script", script.string(), "--screenshot", shot.string()},
        {"ORNATH_OFFLINE=0"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    if (const char* keep = std::getenv("ORNATH_E2E_SCREENSHOT"))
        std::filesystem::copy_file(shot, keep, std::filesystem::copy_options::overwrite_existing);

    // The executable played the same game to the same board.
    const auto text = engine::ReadTextFile(dir.path() / "app" / SaveManager::SaveFileName);
    ASSERT_TRUE(text);
    EXPECT_EQ(nlohmann::json::parse(text.value())["LevelData"]["AllBlock"], expected);

    // The in-process game catches up with the executable's last frame (a second after the last touch).
    game->Advance(1.0);
    image = engine::PngFile::Load(shot);
    ASSERT_TRUE(image);

    int emptySeen = 0, plainSeen = 0, goalSeen = 0;
    Color plain = Color::Clear();
    for (const ChessBoardGrid& cell : Board().Grids()) {
        if (const Block* block = cell.Block.Get(); block && block->BlockType() == BlockType::Normal)
            plain = PlainColour(*block);
    }
    for (const ChessBoardGrid& cell : Board().Grids()) {
        const Color pixel = PixelAt(CellOnScreen(cell.Index));
        const Block* block = cell.Block.Get();
        if (!block) {
            emptySeen += Near(pixel, app::GameLayout::kCell) ? 1 : 0;
        } else if (block->BlockType() == BlockType::Normal) {
            plainSeen += Near(pixel, plain) ? 1 : 0;
        } else {
            // A goal block shows its own picture, neither the cell nor a plain block.
            goalSeen += !Near(pixel, app::GameLayout::kCell) && !Near(pixel, plain) ? 1 : 0;
        }
    }
    EXPECT_GT(emptySeen, 30);
    EXPECT_GT(plainSeen, 8);
    EXPECT_GE(goalSeen, 1);

    // Every piece on the tray is drawn where it lies.
    ASSERT_FALSE(game->TrayPieces().empty());
    for (Puzzle* piece : game->TrayPieces()) {
        for (const auto& block : piece->Blocks()) {
            const Vector2 at = block->transform().Position().xy();
            EXPECT_LT(at.y, app::GameLayout::kBoardCentre.y - 430);
            EXPECT_TRUE(Near(PixelAt(at), plain)) << at.x << ", " << at.y;
        }
    }
    // The board sits in the middle of the screen: its frame starts at the same distance from both edges.
    const float half =
        0.5f * BoardGrid::BackgroundSize(Board().BoardWidth()) * Board().transform().LossyScale().x;
    const float centreY = app::GameLayout::kBoardCentre.y;
    for (const float x : {540 - half + 6, 540 + half - 6})
        EXPECT_TRUE(Near(PixelAt({x, centreY}), app::GameLayout::kBoardFrame)) << x;
    for (const float x : {540 - half - 6, 540 + half + 6})
        EXPECT_FALSE(Near(PixelAt({x, centreY}), app::GameLayout::kBoardFrame)) << x;
}

}  // namespace
}  // namespace ornath::e2e
