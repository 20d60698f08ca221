#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "BoardSceneFixture.h"
#include "engine/ui/Image.h"
#include "foundation/StackPool.h"
#include "gameplay/GoalSystem.h"
#include "gameplay/TutorialSystem.h"
#include "gameplay/WoodCube.h"

using namespace board_test;
using Ornath::Data::BlockColor;
using Ornath::Data::Goal;
using Ornath::Data::GoalType;

namespace {

// The board driven directly, as the touch input drives it; the tray is switched off so refills stay out.
class PlacementTest : public BoardSceneFixture {
protected:
    PlacementTest() {
        tray->gameObject().SetActive(false);
        StartEndless();
    }

    static engine::Vector2 PointOf(Vector2Int cell) {
        return {static_cast<float>(94 * cell.x), static_cast<float>(94 * cell.y)};
    }
    // The preview of a drag step at `cell`, as the touch input runs it.
    void Preview(Puzzle& piece, Vector2Int cell) {
        std::vector<int> indexes;
        board->HideReadyToCleanupEffect();
        ASSERT_TRUE(board->CheckPuzzleCanPlaceOnBoard(piece, PointOf(cell), indexes));
        board->CheckReadyToCleanup(indexes, piece.Blocks());
    }
    // A drop from the move root, as the touch input hands it over.
    bool Drop(Puzzle& piece, Vector2Int cell) {
        piece.gameObject().SetParent(moveRoot, true);
        return board->PlacePuzzleOnBoard(piece, PointOf(cell));
    }
    void Place(Puzzle& piece, Vector2Int cell, bool preview = true) {
        if (preview) Preview(piece, cell);
        ASSERT_TRUE(Drop(piece, cell));
        Settle();
        ASSERT_FALSE(board->IsSettling());
    }
    Puzzle& CoveredSingle(CoverType cover) {
        Puzzle& p = Piece(kSingle);
        p.Blocks()[0]->SetCoverType(cover, 0);
        return p;
    }

    // A level with the given goals and colours, its board loaded as the spawner loads it.
    void EnterLevel(std::vector<Goal> goals, std::vector<BlockColor> colors = {}) {
        GameManager::Instance().StartLevel(1);
        ASSERT_EQ(GameManager::Instance().GameMode(), GameMode::Level);
        auto& level = *SaveManager::Instance().Save().LevelData;
        level.Goals = std::move(goals);
        level.BlockColors = std::move(colors);
        GoalSystem::Instance().RecountRemaining();
        LoadAsSpawner({});
        input->EnableGameplayInput();
    }
    void LoadAsSpawner(const std::vector<std::pair<int, Block*>>& blocks, int width = 9) {
        std::vector<engine::Handle<Block>> cells(static_cast<size_t>(width * width));
        for (const auto& [index, block] : blocks) cells[static_cast<size_t>(index)] = block;
        SpawnManager::Instance().OnBlocksLoaded.Invoke(cells, width);
    }
    static Goal GoalOf(GoalType type, int total) {
        Goal g;
        g.Type = type;
        g.Total = total;
        return g;
    }
    int IdleCubes() const { return board->GetCubePool()->IdleCount(); }
};

}  // namespace

TEST_F(PlacementTest, EndlessDropsClearWhatIsFullAndScoreIt) {
    struct Case {
        const char* name;
        std::vector<int> filled;
        const std::vector<std::vector<Vector2Int>>* shape;
        Vector2Int cell;
        std::optional<Vector2Int> previewAt;  // none: released without a move
        int points;                           // sent to the score
        int left;                             // blocks on the board afterwards
    };
    const std::vector<int> boxRest{9, 10, 11, 18, 19, 20};
    const std::vector<Case> cases{
        {"bar completes a row", RowBut(0, {6, 7, 8}), &kBar3, {6, 0}, Vector2Int{6, 0}, 12, 0},
        {"bar completes nothing", {}, &kBar3, {0, 0}, Vector2Int{0, 0}, 3, 3},
        {"row and column crossing on the piece",
         Join(RowBut(0, {0, 1}), ColumnBut(0, {0, 1})),
         &kCorner,
         {0, 0},
         Vector2Int{0, 0},
         20,
         0},
        {"a box without any line", boxRest, &kBar3, {0, 0}, Vector2Int{0, 0}, 12, 0},
        {"released without a move", RowBut(0, {6, 7, 8}), &kBar3, {6, 0}, std::nullopt, 12, 0},
        {"last preview at another cell", RowBut(0, {6, 7, 8}), &kBar3, {6, 0}, Vector2Int{0, 3}, 12, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(9, c.filled);
        board->HideReadyToCleanupEffect();
        Puzzle& piece = Piece(*c.shape);
        if (c.previewAt) Preview(piece, *c.previewAt);
        const int before = SaveManager::Instance().Save().Score;
        ASSERT_TRUE(Drop(piece, c.cell));
        Settle();
        EXPECT_EQ(SaveManager::Instance().Save().Score - before,
                  c.points + SaveManager::ScoreBonus(c.points));
        EXPECT_EQ(FilledCount(), c.left);
    }
}

TEST_F(PlacementTest, ThreeClearingPlacementsInARowArmTheRandomReward) {
    // Columns 0 to 5 are full but for row 0, under covers that never leave, so no clear draws the
    // one-in-five chance and only the run of clearing placements can arm the reward. (A level: the endless
    // boxes of those columns would be full from the start.)
    struct Case {
        const char* name;
        std::string moves;  // c: completes a column, n: completes nothing
        int rewards;
    };
    const std::vector<Case> cases{
        {"three in a row", "ccc", 1},
        {"broken run", "cncc", 0},
        {"six in a row", "cccccc", 2},
        {"a miss first", "nccc", 1},
    };
    EnterLevel({GoalOf(GoalType::Star, 5)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<int, Block*>> cells;
        for (int x = 0; x < 6; ++x) {
            for (int y = 1; y < 9; ++y)
                cells.emplace_back(x + 9 * y, &NewBlock(BlockType::Normal, CoverType::Vine));
        }
        LoadAsSpawner(cells);
        rewards->count = 0;
        int column = 0, miss = 0;
        for (const char move : c.moves) {
            Puzzle& piece = CoveredSingle(CoverType::Vine);
            Place(piece, move == 'c' ? Vector2Int{column++, 0} : Vector2Int{8, 8 - miss++});
        }
        EXPECT_EQ(rewards->count, c.rewards);
        EXPECT_FALSE(board->MatchRandomReward());
    }
}

TEST_F(PlacementTest, ClearingTwiceTheWidthAlwaysArmsTheRandomReward) {
    for (const uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        GameRandom::Seed(seed);
        Load(9, Join(RowBut(0, {4}), RowBut(1, {4})));
        rewards->count = 0;
        Place(Piece(kDomino), {4, 0});
        EXPECT_EQ(FilledCount(), 0);
        EXPECT_EQ(rewards->count, 1);
    }
}

TEST_F(PlacementTest, ARewardArmedDuringThePiecePlacedEventFiresInThatPlacement) {
    board->OnPuzzlePlaced.Add([this](Puzzle&) { board->MatchRandomReward(true); });
    Place(Piece(kSingle), {4, 4});
    EXPECT_EQ(rewards->count, 1);
    EXPECT_FALSE(board->MatchRandomReward());
}

TEST_F(PlacementTest, OnlyOnePlacementSettlesAtATime) {
    Load(9, RowBut(0, {8}));
    Puzzle& first = Piece(kSingle);
    Puzzle& second = Piece(kSingle);
    ASSERT_TRUE(Drop(first, {8, 0}));
    EXPECT_TRUE(board->IsSettling());
    EXPECT_FALSE(Drop(second, {4, 4}));  // refused: the caller sends it home
    Settle();
    EXPECT_FALSE(board->IsSettling());
    EXPECT_EQ(FilledCount(), 0);  // the first cleared its row; the second never landed
    EXPECT_TRUE(Drop(second, {4, 4}));
}

TEST_F(PlacementTest, APieceDestroyedOnItsWayToTheCellEndsThePlacement) {
    Load(9, RowBut(0, {0, 1, 2}));
    int placed = 0;
    board->OnPuzzlePlaced.Add([&](Puzzle&) { ++placed; });
    Puzzle& bar = Piece(kBar3);
    Preview(bar, {0, 0});
    ASSERT_TRUE(Drop(bar, {0, 0}));
    Scene().Destroy(&bar.gameObject());  // a tray refresh in the middle of the move
    Settle();
    EXPECT_FALSE(board->IsSettling());
    EXPECT_EQ(placed, 0);
    EXPECT_EQ(FilledCount(), 6);
    EXPECT_EQ(scaleRoot->ChildCount(), 0);
    EXPECT_TRUE(Drop(Piece(kSingle), {4, 4}));
}

TEST_F(PlacementTest, ALevelWonByThePlacementFiresNoRandomReward) {
    EnterLevel({GoalOf(GoalType::Star, 1)});
    std::vector<std::pair<int, Block*>> cells;
    for (int i : Join(RowBut(0, {4}), RowBut(1, {4}))) cells.emplace_back(i, &NewBlock());
    LoadAsSpawner(cells);
    Puzzle& piece = Piece(kDomino);
    piece.Blocks()[0]->SetBlockType(BlockType::Star);
    Place(piece, {4, 0});  // 18 blocks leave: the reward is armed, and the star wins the level
    EXPECT_EQ(GameManager::Instance().GameState(), GameState::GameOver);
    EXPECT_EQ(rewards->count, 0);
    EXPECT_FALSE(board->MatchRandomReward());
}

TEST_F(PlacementTest, SpecialBlocksOfTheLevelAdvanceOnEveryPlacement) {
    EnterLevel({GoalOf(GoalType::Star, 5)}, {BlockColor::Red, BlockColor::Blue, BlockColor::Green});
    Block& bomb = NewBlock(BlockType::TimerBomb);
    bomb.Life(2);
    Block& bombInRow = NewBlock(BlockType::TimerBomb);
    Block& icedBomb = NewBlock(BlockType::TimerBomb, CoverType::Ice, 2);
    Block& paint = NewBlock(BlockType::ColorChange);
    paint.SetRandomColor(BlockColor::Red);
    Block& icedPaint = NewBlock(BlockType::ColorChange, CoverType::Ice, 2);
    icedPaint.SetRandomColor(BlockColor::Red);
    std::vector<std::pair<int, Block*>> cells{
        {40, &bomb}, {8, &bombInRow}, {50, &icedBomb}, {60, &paint}, {70, &icedPaint}};
    for (int i : RowBut(0, {0, 8})) cells.emplace_back(i, &NewBlock());
    LoadAsSpawner(cells);
    const engine::Handle<Block> rowBomb(&bombInRow);

    Place(Piece(kSingle), {4, 8});  // clears nothing: every uncovered special block still counts
    EXPECT_EQ(bomb.Life(), 3);
    EXPECT_EQ(bombInRow.Life(), 1);
    EXPECT_EQ(icedBomb.Life(), 0);
    EXPECT_EQ(paint.BlockColor(), BlockColor::Blue);
    EXPECT_EQ(icedPaint.BlockColor(), BlockColor::Red);

    Place(Piece(kSingle), {0, 0});  // completes row 0: the bomb in it leaves and counts no more
    EXPECT_FALSE(rowBomb);
    EXPECT_EQ(bomb.Life(), 4);
    EXPECT_EQ(paint.BlockColor(), BlockColor::Green);
}

// After each level placement a plain block becomes a block of a goal the board still lacks, about one time
// in six (it is left alone with the chance 0.83), drawn from the game's seeded random source.
TEST_F(PlacementTest, ALevelPlacementTurnsAPlainBlockIntoAGoalBlockAboutOneTimeInSix) {
    const std::vector<int> plain{10, 20, 30, 40};
    // For each placement, the cell that became a timer bomb, or -1.
    const auto play = [&](uint32_t seed, int placements) {
        EnterLevel({GoalOf(GoalType::TimerBomb, 1000)});
        GameRandom::Seed(seed);
        std::vector<int> turned;
        for (int n = 0; n < placements; ++n) {
            std::vector<std::pair<int, Block*>> cells;
            for (int i : plain) cells.emplace_back(i, &NewBlock());
            LoadAsSpawner(cells);
            Place(Piece(kSingle), {8, 8});
            int bomb = -1;
            int bombs = 0;
            for (int i = 0; i < board->BoardWidth() * board->BoardWidth(); ++i) {
                const Block* block = At(i);
                if (!block || block->BlockType() == BlockType::Normal) continue;
                EXPECT_EQ(block->BlockType(), BlockType::TimerBomb) << "cell " << i;
                bomb = i;
                ++bombs;
            }
            EXPECT_LE(bombs, 1);
            turned.push_back(bomb);
        }
        return turned;
    };
    constexpr int Placements = 300;
    const std::vector<int> first = play(7, Placements);
    const long count = std::count_if(first.begin(), first.end(), [](int cell) { return cell >= 0; });
    EXPECT_GE(count, Placements / 10);
    EXPECT_LE(count, Placements / 4);
    // Every plain block can be the one, the placed block included.
    for (int cell : {10, 20, 30, 40, 80}) {
        EXPECT_NE(std::find(first.begin(), first.end(), cell), first.end()) << "cell " << cell;
    }
    // The same seed, the same blocks.
    const std::vector<int> again = play(7, 40);
    EXPECT_EQ(again, std::vector<int>(first.begin(), first.begin() + 40));
}

TEST_F(PlacementTest, MagnetsPullWholeLinesWhileHoldingInputOnlyForTheirLightning) {
    struct Case {
        const char* name;
        CoverType partnerCover;
        bool gameSwitchesInputOff;  // a pause during the lightning
        int left;                   // blocks on the board afterwards
        bool inputAfter;
    };
    const std::vector<Case> cases{
        {"uncovered partner", CoverType::None, false, 1, true},
        {"covered partner", CoverType::Vine, false, 5, true},
        {"paused meanwhile", CoverType::None, true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnterLevel({GoalOf(GoalType::Star, 5)});
        Block& partner = NewBlock(BlockType::Magnet, c.partnerCover);
        LoadAsSpawner({{8, &partner}, {3, &NewBlock()}, {4, &NewBlock()}, {40, &NewBlock()}});
        Puzzle& piece = Piece(kSingle);
        piece.Blocks()[0]->SetBlockType(BlockType::Magnet);
        ASSERT_TRUE(input->IsGameplayMapEnabled());
        Preview(piece, {0, 0});
        ASSERT_TRUE(Drop(piece, {0, 0}));
        Run(0.25);  // moved onto its cell, lightning under way
        if (c.partnerCover == CoverType::None) {
            EXPECT_TRUE(board->IsSettling());
            EXPECT_FALSE(input->IsGameplayMapEnabled());
        }
        if (c.gameSwitchesInputOff) input->DisableGameplayInput();
        Settle();
        EXPECT_FALSE(board->IsSettling());
        EXPECT_EQ(FilledCount(), c.left);  // a pulled row goes whole, its empty cells included
        EXPECT_EQ(input->IsGameplayMapEnabled(), c.inputAfter);
        EXPECT_EQ(input->InputHolds(), 0);
        input->EnableGameplayInput();
    }
}

TEST_F(PlacementTest, LeavingTheLevelMidPlacementSavesNoHalfBoard) {
    EnterLevel({GoalOf(GoalType::Star, 5)});
    Block& partner = NewBlock(BlockType::Magnet);
    LoadAsSpawner({{8, &partner}});
    SaveManager::Instance().SaveChessBoard(board->Grids(), GameMode::Level);
    const auto saved = SaveManager::Instance().Save().LevelData->AllBlock;
    Puzzle& piece = Piece(kSingle);
    piece.Blocks()[0]->SetBlockType(BlockType::Magnet);
    ASSERT_TRUE(Drop(piece, {0, 0}));
    Run(0.25);
    board->HandleLevelExit(false);
    Run(1);
    EXPECT_FALSE(board->IsSettling());
    EXPECT_EQ(input->InputHolds(), 0);
    EXPECT_EQ(SaveManager::Instance().Save().LevelData->AllBlock, saved);
    EXPECT_EQ(FilledCount(), 0);
}

TEST_F(PlacementTest, ClearedBlocksJumpOutAsPooledCubesAndComeBack) {
    ASSERT_EQ(IdleCubes(), 20);
    Load(9, RowBut(0, {8}));
    Place(Piece(kSingle), {8, 0});  // Settle() runs 0.5 s: every cube has jumped
    EXPECT_EQ(IdleCubes(), 11);
    const auto cubes = effectRoot->GetComponentsInChildren<WoodCube>();
    ASSERT_EQ(cubes.size(), 9u);
    for (const WoodCube* cube : cubes) EXPECT_EQ(cube->OnJumpOutEnd.Count(), 1);
    Run(4.45);  // 4.95 s since the drop: still flying
    EXPECT_EQ(IdleCubes(), 11);
    Run(0.3);
    EXPECT_EQ(IdleCubes(), 20);

    // The same cubes again, each with the one handler of its new jump.
    Load(9, RowBut(1, {8}));
    Place(Piece(kSingle), {8, 1});
    for (const WoodCube* cube : effectRoot->GetComponentsInChildren<WoodCube>()) {
        EXPECT_EQ(cube->OnJumpOutEnd.Count(), 1);
    }
    EXPECT_EQ(IdleCubes(), 11);
}

TEST_F(PlacementTest, TheEndOfALevelClearsTheBoardAndEveryBlockEffect) {
    for (const bool isWin : {true, false}) {
        SCOPED_TRACE(isWin ? "won" : "lost");
        EnterLevel({GoalOf(GoalType::TimerBomb, 5)});
        Block& bomb = NewBlock(BlockType::TimerBomb);
        bomb.Life(6);
        LoadAsSpawner({{10, &bomb}, {11, &NewBlock()}, {12, &NewBlock()}});
        Run(0.05);  // the bomb's first frame shows its warning, which it hands to the board
        ASSERT_EQ(board->AttachedEffectCount(), 1);
        const int idleBefore = IdleCubes();
        board->HandleLevelExit(isWin);
        Run(0.2);
        EXPECT_EQ(FilledCount(), 0);
        EXPECT_EQ(board->AttachedEffectCount(), 0);
        EXPECT_EQ(idleBefore - IdleCubes(), isWin ? 3 : 0);
        Run(5);
    }
}

TEST_F(PlacementTest, ANewEndlessGameSetsTheBoardBackToNineWide) {
    EnterLevel({GoalOf(GoalType::Star, 5)});
    LoadAsSpawner({{3, &NewBlock()}}, 8);
    ASSERT_EQ(board->BoardWidth(), 8);
    board->HandleLevelExit(false);
    board->HandleLevelStart(-1, GameMode::Sudoku, true);
    EXPECT_EQ(board->BoardWidth(), 9);
    EXPECT_FLOAT_EQ(board->transform().LocalScale().x, 1.1f);
}

TEST_F(PlacementTest, TheTutorialAdvancesInsteadOfRaisingThePiecePlacedEvent) {
    auto tutorial = std::make_shared<TutorialSystem>();
    tutorial->_sudokuTutorial.Steps.push_back(StepSO{9, {}, {}, {2, 2}});
    board->SetTutorialSystem(tutorial);
    SaveManager::Instance().Save().IsSudokuTutorialFinished = false;
    int placed = 0, completed = 0;
    board->OnPuzzlePlaced.Add([&](Puzzle&) { ++placed; });
    tutorial->StepCompleted.Add([&](GameMode) { ++completed; });
    Puzzle& piece = Piece(kSingle);
    EXPECT_FALSE(board->CheckPuzzleCanPlaceOnBoard(piece, PointOf({3, 3})));
    Place(piece, {2, 2});
    EXPECT_EQ(placed, 0);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(tutorial->IsComplete(GameMode::Sudoku));
    EXPECT_TRUE(SaveManager::Instance().IsTutorialFinished(GameMode::Sudoku));
}

TEST_F(PlacementTest, TheClearPreviewLightsEveryBlockItLiftsAndPutsTheLightsBackForTheNextDrag) {
    Load(9, RowBut(0, {6, 7, 8}));
    Puzzle& piece = Piece(kBar3);
    Preview(piece, {6, 0});
    ASSERT_EQ(board->CleanupHighlightCount(), 6);
    // Each lifted block has a light over it, on the effect root (drawn after every block), as large as the
    // lifted block.
    auto lights = [this] {
        std::vector<const engine::GameObject*> out;
        for (int i = 0; i < effectRoot->ChildCount(); ++i) {
            const engine::GameObject* child = effectRoot->GetChild(i);
            if (child->activeSelf() && child->GetComponent<engine::Image>() &&
                !child->GetComponent<WoodCube>())
                out.push_back(child);
        }
        return out;
    };
    ASSERT_EQ(lights().size(), 6u);
    for (int x = 0; x < 6; ++x) {
        const Block& block = *At(x);
        EXPECT_EQ(block.gameObject().parent(), scaleRoot);
        const auto all = lights();
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const engine::GameObject* light) {
            return engine::Vector2::Distance(light->transform().Position().xy(),
                                             block.transform().Position().xy()) < 0.01f &&
                   std::fabs(light->transform().LossyScale().x - block.transform().LossyScale().x) < 1e-4f;
        })) << x;
    }

    board->HideReadyToCleanupEffect();
    EXPECT_EQ(board->CleanupHighlightCount(), 0);
    EXPECT_TRUE(lights().empty());
    // The next preview takes its lights from the pool again.
    const int idle = StackPool<engine::Image>::Count();
    Preview(piece, {6, 0});
    EXPECT_EQ(board->CleanupHighlightCount(), 6);
    EXPECT_EQ(StackPool<engine::Image>::Count(), idle - 6);
    // A preview that completes nothing lights nothing.
    Preview(piece, {0, 4});
    EXPECT_EQ(board->CleanupHighlightCount(), 0);
}
