// What a player sees of the board's feedback, measured on frames drawn offscreen as the executable draws
// them: the drop shadow against every shade of cell, the praise word against what surrounds it, the
// tutorial's target in sight, and the endless board at one size however the game was started.
#include <algorithm>
#include <memory>
#include <vector>

#include "FrameCapture.h"
#include "GameRunFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/BoardGrid.h"
#include "gameplay/TutorialSystem.h"
#include "screens/GameplayUICanvas.h"

namespace ornath::e2e {
namespace {

using engine::Color;
using engine::Vector2;

class VisibleFeedbackGameTest : public GameRunFixture {
protected:
    void SetUp() override {
        capture = FrameCapture::Start();
        if (!capture) GTEST_SKIP() << "no offscreen renderer here";
    }

    // A point given in the board's own units (cell (0, 0) at the origin), on the reference canvas.
    Vector2 OnScreen(Vector2 boardLocal) {
        return game->Scene().gameplay.board.puzzleRoot->transform().TransformPoint(boardLocal);
    }
    static Vector2 CellCentre(Vector2Int cell) {
        return {float(ChessBoard::CellSize * cell.x), float(ChessBoard::CellSize * cell.y)};
    }
    // The endless board lights every other 3 by 3 box.
    static bool InLitBox(Vector2Int cell) { return (cell.x / 3 + cell.y / 3) % 2 == 0; }

    float BoardWidthOnScreen() {
        return BoardGrid::BackgroundSize(Board().BoardWidth()) * Board().transform().LossyScale().x;
    }
    // The board's frame as drawn, along the row through its centre, in reference units.
    float DrawnBoardWidth() {
        const engine::PixelImage frame = capture->Shoot(*game);
        const float y = app::GameLayout::kBoardCentre.y;
        int left = -1, right = -1;
        for (int x = 0; x < frame.width; ++x) {
            const bool isFrame =
                FrameCapture::Distance(FrameCapture::At(frame, {(x + 0.5f) * 1080.f / frame.width, y}),
                                       app::GameLayout::kBoardFrame) < 0.03f;
            if (isFrame && left < 0) left = x;
            if (isFrame) right = x;
        }
        return left < 0 ? 0.f : (right - left + 1) * 1080.f / frame.width;
    }

    std::unique_ptr<FrameCapture> capture;
};

TEST_F(VisibleFeedbackGameTest, TheEndlessBoardHasOneSizeInTheTutorialInALevelAndInAFreshEndlessGame) {
    ASSERT_TRUE(Launch());
    ASSERT_FALSE(Record().IsSudokuTutorialFinished);
    const float tutorial = BoardWidthOnScreen();
    const float tutorialDrawn = DrawnBoardWidth();
    PlayTutorial();
    ASSERT_TRUE(Record().IsSudokuTutorialFinished);
    // The endless game given up, as on its continue offer: the next one starts new.
    Game().ExitCurrentLevel(true);
    Quit();

    ASSERT_TRUE(Launch(1));
    ASSERT_EQ(Board().BoardWidth(), 9);
    EXPECT_NEAR(BoardWidthOnScreen(), tutorial, 0.5f) << "a nine-wide level";
    Quit();

    // A new run, a new endless game from the main menu: no board is loaded for it.
    ASSERT_TRUE(LaunchToMainMenu());
    ASSERT_TRUE(game->TapButton("PlayButton"));
    ASSERT_TRUE(game->WaitUntilPlayable());
    ASSERT_EQ(Game().GameMode(), GameMode::Sudoku);
    ASSERT_EQ(FilledCells(), 0) << "a fresh endless game";
    EXPECT_NEAR(BoardWidthOnScreen(), tutorial, 0.5f);
    EXPECT_NEAR(DrawnBoardWidth(), tutorialDrawn, 4.f);
    EXPECT_NEAR(tutorial, 860, 2) << "the board area's width";
}

TEST_F(VisibleFeedbackGameTest, TheDropShadowIsPlainOnEveryShadeOfCell) {
    ASSERT_TRUE(Launch());
    PlayTutorial();
    ASSERT_EQ(Game().GameState(), GameState::Gameplay);

    for (const bool lit : {true, false}) {
        SCOPED_TRACE(lit ? "a lit box" : "a plain box");
        // A drop whose lowest-left block lands on a cell of this shade, with an empty cell of the same shade
        // well away from the piece to compare with.
        Puzzle* piece = nullptr;
        Vector2Int drop, sample, reference{-1, -1};
        for (Puzzle* candidate : game->TrayPieces()) {
            for (const Vector2Int cell : game->LegalDrops(*candidate)) {
                std::vector<Vector2Int> covered = candidate->GetBlocksOffsetPositionInGrid(cell);
                const Vector2Int low = *std::min_element(
                    covered.begin(), covered.end(), [](auto a, auto b) { return a.x + a.y < b.x + b.y; });
                if (InLitBox(low) != lit) continue;
                for (const ChessBoardGrid& other : Board().Grids()) {
                    if (other.Block || InLitBox(other.Position) != lit) continue;
                    const bool far = std::all_of(covered.begin(), covered.end(), [&](Vector2Int c) {
                        return std::max(std::abs(c.x - other.Position.x), std::abs(c.y - other.Position.y)) >=
                               3;
                    });
                    if (!far) continue;
                    piece = candidate;
                    drop = cell;
                    sample = low;
                    reference = other.Position;
                    break;
                }
                if (piece) break;
            }
            if (piece) break;
        }
        ASSERT_NE(piece, nullptr) << "no drop on this shade";

        // Held over the cell a little up and right of it (the cell under the piece stays the same), so the
        // shadow's lower left shows beside the piece.
        const float unit = game->Scene().gameplay.board.puzzleRoot->transform().LossyScale().x;
        const Vector2 from = game->ScreenOf(*piece);
        const Vector2 to = game->ScreenForDrop(*piece, drop) + Vector2{40, 40} * unit;
        gestures->Press(from);
        game->Step();
        for (int i = 1; i <= 6; ++i) {
            gestures->Move(Vector2::Lerp(from, to, i / 6.f));
            game->Step();
        }
        game->Advance(0.3);
        ASSERT_GT(Board().ShadowCount(), 0);
        const engine::PixelImage frame = capture->Shoot(*game);
        const Vector2 corner{-24, -24};
        const Color shadow = FrameCapture::At(frame, OnScreen(CellCentre(sample) + corner));
        const Color cell = FrameCapture::At(frame, OnScreen(CellCentre(reference) + corner));
        EXPECT_GT(FrameCapture::Contrast(shadow, cell), 2.5f)
            << "shadow " << shadow.r << " " << shadow.g << " " << shadow.b << ", cell " << cell.r << " "
            << cell.g << " " << cell.b;
        EXPECT_GT(FrameCapture::Luminance(shadow), FrameCapture::Luminance(cell)) << "a light silhouette";

        // Let go over the tray: the piece goes home.
        gestures->Release(from);
        game->Step();
        game->Advance(0.5);
    }
}

TEST_F(VisibleFeedbackGameTest, ThePraiseIsOutlinedLetteringThatLeavesTheBoardAndThePointsInSight) {
    ASSERT_TRUE(Launch());
    const TutorialSystem& tutorial = *game->Scene().tutorial;
    // The first two steps; their "+10"s are over before the last one.
    ASSERT_TRUE(PlayFirstFit());
    ASSERT_TRUE(PlayFirstFit());
    game->Advance(3.5);
    // The last step clears a row and a column: 30 points, the "Good!" tier.
    const StepSO* step = nullptr;
    ASSERT_TRUE(tutorial.TryGetCurrentStep(GameMode::Sudoku, step));
    Puzzle& piece = *game->TrayPieces().front();
    const int before = Record().Score;
    game->DragPoints(game->ScreenOf(piece), game->ScreenForDrop(piece, step->SpecificPutDownPosition));
    game->Advance(0.7);
    ASSERT_EQ(Record().Score - before, 30);

    engine::GameObject* effect = game->Scene().gameplay.hud->gameObject().FindDescendant("UIScoreEffect");
    ASSERT_NE(effect, nullptr);
    engine::GameObject* picture = effect->FindChild("WowSprite");
    ASSERT_TRUE(picture && picture->activeInHierarchy());
    const engine::Text* word = picture->GetComponentInChildren<engine::Text>();
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->text, "Good!");
    const engine::Text* points = effect->FindChild("ScoreText")->GetComponent<engine::Text>();
    ASSERT_TRUE(points->gameObject().activeInHierarchy());

    const engine::PixelImage frame = capture->Shoot(*game);
    Vector2 corners[4];
    picture->rectTransform()->GetWorldCorners(corners);
    const int x0 = static_cast<int>(corners[0].x * frame.width / 1080),
              x1 = static_cast<int>(corners[2].x * frame.width / 1080);
    const int y0 = static_cast<int>((1920 - corners[2].y) * frame.height / 1920);
    const int y1 = static_cast<int>((1920 - corners[0].y) * frame.height / 1920);
    const Color fill = word->color;
    auto isFill = [&](int x, int y) { return FrameCapture::Distance(frame.At(x, y), fill) < 0.1f; };

    // The lettering: its own colour, ringed by a colour far from it.
    int letters = 0, board = 0, area = 0;
    float contrast = 0;
    int edges = 0;
    for (int y = std::max(y0, 3); y < std::min(y1, frame.height - 3); ++y) {
        for (int x = std::max(x0, 3); x < std::min(x1, frame.width - 3); ++x) {
            ++area;
            const Color c = frame.At(x, y);
            // The board's blue cells showing through, darkened at most by the shade.
            if (c.b > c.r + 0.08f && c.b > c.g + 0.05f && FrameCapture::Luminance(c) < 0.3f) ++board;
            if (!isFill(x, y)) continue;
            ++letters;
            // Where the letter ends inside the picture, what lies just beyond it.
            if (x + 3 < x1 - 4 && !isFill(x + 1, y) && !isFill(x + 2, y) && !isFill(x + 3, y)) {
                contrast += FrameCapture::Contrast(fill, frame.At(x + 3, y));
                ++edges;
            }
        }
    }
    ASSERT_GT(letters, 300) << "the word is drawn in its colour";
    ASSERT_GT(edges, 20);
    EXPECT_GT(contrast / edges, 4.f) << "the letters stand out from what surrounds them";
    EXPECT_GT(board, area / 4) << "no plate hides the board";

    // The points are drawn over the picture and show in their own colour.
    const auto& items = game->Engine().System<engine::UIRenderSystem>().LastDrawList().items;
    int pictureAt = -1, pointsAt = -1;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        if (items[i].image && &items[i].image->gameObject() == picture) pictureAt = i;
        if (items[i].text == points) pointsAt = i;
    }
    ASSERT_GE(pictureAt, 0);
    EXPECT_GT(pointsAt, pictureAt);
    points->rectTransform()->GetWorldCorners(corners);
    int gold = 0;
    for (float y = corners[0].y; y < corners[2].y; y += 2)
        for (float x = corners[0].x; x < corners[2].x; x += 2)
            gold += FrameCapture::Distance(FrameCapture::At(frame, {x, y}), points->color) < 0.12f ? 1 : 0;
    EXPECT_GT(gold, 30) << "the points are in sight";
}

TEST_F(VisibleFeedbackGameTest, NothingButTheTutorialHandIsDrawnOverATutorialStepsTarget) {
    ASSERT_TRUE(Launch());
    const TutorialSystem& tutorial = *game->Scene().tutorial;
    engine::GameObject* hand =
        game->Scene().gameplay.hud->gameObject().FindDescendant("UITutorialController");
    ASSERT_NE(hand, nullptr);
    // The draw list of every frame from here on.
    game->Engine().System<engine::UIRenderSystem>();
    const int steps = static_cast<int>(tutorial._sudokuTutorial.Steps.size());
    for (int s = 0; s < steps; ++s) {
        SCOPED_TRACE("step " + std::to_string(s));
        const StepSO* step = nullptr;
        ASSERT_TRUE(tutorial.TryGetCurrentStep(GameMode::Sudoku, step));
        const Vector2 target = OnScreen(CellCentre(step->SpecificPutDownPosition));
        // The first seconds of the step, when the last step's praise and the new-best badge still show.
        int samples = 0, marked = 0;
        for (int frame = 0; frame < 150; ++frame) {
            game->Step();
            if (frame % 5 != 0) continue;
            const auto& items = game->Engine().System<engine::UIRenderSystem>().LastDrawList().items;
            const engine::GameObject* top = nullptr;
            for (const engine::DrawItem& item : items) {
                if (item.color.a < 0.05f) continue;
                const engine::Matrix2D inverse = item.world.Inverse();
                const Vector2 local = inverse.Apply(target);
                const engine::Rect& r = item.rect;
                if (local.x < r.x || local.x > r.x + r.width || local.y < r.y || local.y > r.y + r.height)
                    continue;
                top = item.image ? &item.image->gameObject() : item.text ? &item.text->gameObject() : top;
            }
            ++samples;
            ASSERT_NE(top, nullptr);
            EXPECT_TRUE(top == hand || top->IsChildOf(*hand)) << "covered by " << top->Name();
            marked += top->Name() == "MarkCell" ? 1 : 0;
        }
        EXPECT_GT(marked, samples / 2) << "the target is marked";
        Puzzle& piece = *game->TrayPieces().front();
        ASSERT_TRUE(game->Drag(piece, step->SpecificPutDownPosition));
    }
}

}  // namespace
}  // namespace ornath::e2e
