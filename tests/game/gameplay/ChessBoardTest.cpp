/*
 * Checks how the board loads its cells and how it answers whether a piece fits. Tests fill the
 * board through LoadBlocks, mostly by way of Load, which turns a list of cell numbers into blocks,
 * and Piece builds the pieces from lists of cell offsets. Cells are numbered row by row, so cell
 * (x, y) has the number x + y * width, and one cell is a step of 94 units in board positions.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "../GameTestFixture.h"
#include "data/SaveManager.h"
#include "gameplay/ChessBoard.h"
#include "gameplay/Puzzle.h"
#include "gameplay/PuzzleBuilder.h"
#include "gameplay/TutorialSystem.h"

namespace {

PuzzleShape Shape(std::vector<std::vector<Vector2Int>> forms) {
    PuzzleShape s;
    s.Name = "Test";
    for (auto& f : forms) {
        // The centre is computed before the move, which empties f.
        const auto c = PuzzleForm::CenterOf(f);
        s.Forms.emplace_back(std::move(f), c);
    }
    return s;
}

class ChessBoardTest : public GameTestFixture {
protected:
    ChessBoard& Board() { return ChessBoard::Instance(); }
    Block& NewBlock() { return Scene().CreateGameObject("cell").AddComponent<Block>(); }
    // A board of `width` with blocks on the given cells.
    void Load(int width, const std::vector<int>& filled) {
        // Cells that are not listed keep an empty handle and count as free. The numbers in filled
        // index this vector unchecked, so they must lie in 0 to width * width - 1.
        std::vector<engine::Handle<Block>> cells(static_cast<size_t>(width * width));
        for (int i : filled) cells[static_cast<size_t>(i)] = &NewBlock();
        Board().LoadBlocks(cells, width);
    }
    Puzzle& Piece(std::vector<std::vector<Vector2Int>> forms) {
        return PuzzleBuilder::Build(Scene(), nullptr, Shape(std::move(forms)), 0);
    }
};

}  // namespace

TEST_F(ChessBoardTest, LoadingSizesTheBoardAndPutsBlocksOnTheirCells) {
    auto& bg = Scene().CreateUIObject("bg");
    auto& root = Scene().CreateGameObject("puzzleRoot");
    ChessBoard::Roots roots;
    roots._chessBoardBgRect = &bg;
    roots._puzzleRoot = &root;
    Board().SetRoots(roots);

    Load(8, {0, 9});
    EXPECT_EQ(Board().BoardWidth(), 8);
    // The background takes 94 units a cell plus 64 in all: 8 * 94 + 64 = 816 here, 7 * 94 + 64 =
    // 722 below.
    EXPECT_FLOAT_EQ(bg.rectTransform()->Size().x, 816);
    EXPECT_FLOAT_EQ(Board().transform().LocalScale().x, 1.2f);
    Block* placed = Board().Grids()[9].Block.Get();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->gameObject().parent(), &root);
    // Cell 9 on a width of 8 is column 1, row 1, so both coordinates are one step of 94.
    EXPECT_EQ(placed->transform().LocalPosition(), (engine::Vector3{94, 94, 0}));

    Load(7, {});
    EXPECT_EQ(Board().BoardWidth(), 7);
    EXPECT_FLOAT_EQ(bg.rectTransform()->Size().x, 722);
    EXPECT_FLOAT_EQ(Board().transform().LocalScale().x, 1.2f);  // 7 has no scale of its own

    Load(3, {});  // too narrow: nothing changes
    EXPECT_EQ(Board().BoardWidth(), 7);
    EXPECT_EQ(Board().Grids().size(), 49u);
}

TEST_F(ChessBoardTest, FitAtAPointTestsEveryBlockOfTheCurrentForm) {
    Load(9, {2 + 9 * 1});
    Board().HandleLevelStart(1, GameMode::Level, true);  // no tutorial in the level mode
    Puzzle& bar = Piece({{{0, 0}, {1, 0}}, {{0, 0}, {0, 1}}});
    std::vector<int> indexes;
    EXPECT_TRUE(Board().CheckPuzzleCanPlaceOnBoard(bar, {0, 94}, indexes));
    // Position (0, 94) is column 0, row 1, so the bar covers cells 9 and 10 and ends just before
    // the block on 11.
    EXPECT_EQ(indexes, (std::vector<int>{9, 10}));
    EXPECT_FALSE(Board().CheckPuzzleCanPlaceOnBoard(bar, {94, 94}));  // the second block hits (2, 1)
    // Column 8 is the last of nine, so the second block of the lying bar would fall on column 9,
    // off the board. In its second form the bar takes cells 8 and 17 and fits.
    EXPECT_FALSE(Board().CheckPuzzleCanPlaceOnBoard(bar, {8 * 94, 0}));
    bar.Rotate(1);
    EXPECT_TRUE(Board().CheckPuzzleCanPlaceOnBoard(bar, {8 * 94, 0}));
}

TEST_F(ChessBoardTest, AnUnfinishedTutorialAcceptsOnlyTheStepsCell) {
    Load(9, {});
    Board().HandleLevelStart(-1, GameMode::Sudoku, true);
    ASSERT_FALSE(SaveManager::Instance().IsTutorialFinished(GameMode::Sudoku));
    Puzzle& single = Piece({{{0, 0}}});
    Board().SetTutorialSystem(std::make_shared<TutorialSystem>());
    EXPECT_FALSE(Board().CheckPuzzleCanPlaceOnBoard(single, {0, 0}));  // no step at all
    auto tutorial = std::make_shared<TutorialSystem>();
    // The step names cell (4, 4), so (0, 0) is refused although the board is empty, and 4 * 94 on
    // both axes is accepted.
    tutorial->_sudokuTutorial.Steps.push_back(StepSO{9, {}, {}, {4, 4}});
    Board().SetTutorialSystem(tutorial);
    EXPECT_FALSE(Board().CheckPuzzleCanPlaceOnBoard(single, {0, 0}));
    EXPECT_TRUE(Board().CheckPuzzleCanPlaceOnBoard(single, {4 * 94, 4 * 94}));
    EXPECT_TRUE(Board().CheckAnyValidGridToPlace(single));  // fit anywhere ignores the tutorial
    SaveManager::Instance().FinishTutorial(GameMode::Sudoku);
    EXPECT_TRUE(Board().CheckPuzzleCanPlaceOnBoard(single, {0, 0}));
}

TEST_F(ChessBoardTest, FormListsDistinguishNoneFromEmpty) {
    std::vector<int> all(81);
    for (int i = 0; i < 81; ++i) all[static_cast<size_t>(i)] = i;
    Load(9, all);
    Puzzle& twoForms = Piece({{{0, 0}, {1, 0}}, {{0, 0}, {0, 1}}});
    Puzzle& oneForm = Piece({{{0, 0}}});
    std::optional<std::vector<int>> forms = std::vector<int>{42};
    EXPECT_FALSE(Board().CheckAnyValidGridToPlaceWithForm(twoForms, forms));
    EXPECT_FALSE(forms.has_value());
    // On a full board a piece with two forms still gets true with an empty list, while a piece
    // with one form gets false and no list. A true result alone therefore does not mean that some
    // form fits.
    EXPECT_TRUE(Board().CheckCanPlaceAndRotatable(twoForms, forms));
    ASSERT_TRUE(forms.has_value());
    EXPECT_TRUE(forms->empty());
    EXPECT_FALSE(Board().CheckCanPlaceAndRotatable(oneForm, forms));
    EXPECT_FALSE(forms.has_value());

    // A board whose only gap is vertical fits only the second form.
    std::vector<int> gapped;
    for (int i = 0; i < 81; ++i) {
        // Cells 4 and 13 are column 4 in rows 0 and 1, so the lying form 0 finds no two free
        // neighbours in a row and form 1 fits.
        if (i != 4 && i != 13) gapped.push_back(i);
    }
    Load(9, gapped);
    EXPECT_TRUE(Board().CheckCanPlaceAndRotatable(twoForms, forms));
    EXPECT_EQ(forms, (std::vector<int>{1}));
}

TEST_F(ChessBoardTest, ABoardLoadedOverAnotherRemovesTheBlocksItDoesNotHold) {
    Block& kept = NewBlock();
    Block& dropped = NewBlock();
    std::vector<engine::Handle<Block>> first(81), second(81);
    first[0] = &kept;
    first[1] = &dropped;
    second[40] = &kept;
    Board().LoadBlocks(first, 9);
    // The handle is taken before the second load destroys the block; afterwards it turns false,
    // while the reference dropped may no longer be used.
    const engine::Handle<Block> droppedHandle(&dropped);
    Board().LoadBlocks(second, 9);
    EXPECT_FALSE(droppedHandle);  // the next tutorial step's board would otherwise leave it on screen
    EXPECT_EQ(Board().Grids()[40].Block.Get(), &kept);
    EXPECT_FALSE(Board().Grids()[0].Block);
}
