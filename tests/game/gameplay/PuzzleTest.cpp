/*
 * Checks pieces on their own: rotation between forms, validity against the board, saving and
 * restoring, library parsing, and the lift and return animations. A piece is looked up by name in
 * the Sudoku library, built into the scene by PuzzleBuilder, and judged against the ChessBoard
 * singleton when it rotates. Tests that depend on fit fill the board first, since the result of a
 * rotation is worked out from the cells free at that moment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../GameTestFixture.h"
#include "gameplay/ChessBoard.h"
#include "gameplay/Puzzle.h"
#include "gameplay/PuzzleBuilder.h"
#include "gameplay/PuzzleLibrary.h"

namespace {

class PuzzleTest : public GameTestFixture {
protected:
    // Loaded on first use and kept for the whole test, because Named returns references into it.
    const PuzzleLibrary& Library() {
        if (!library_) library_ = PuzzleLibrary::Load(GameMode::Sudoku).value();
        return *library_;
    }
    const PuzzleShape& Named(const std::string& name) {
        for (const auto& s : Library().Shapes()) {
            if (s.Name == name) return s;
        }
        // ADD_FAILURE records the failure without leaving the function, so a valid reference still
        // has to be returned. The first shape serves for that.
        ADD_FAILURE() << "no piece " << name;
        return Library().Shapes().front();
    }
    Puzzle& Make(const std::string& name) { return PuzzleBuilder::Build(Scene(), nullptr, Named(name), 3); }
    // Cells are numbered row by row, nine to a row, so 0 and 1 are neighbours in row 0. Indexes in
    // `except` keep an empty handle, and with no argument the board is full and no piece fits.
    void FillBoard(std::vector<int> except = {}) {
        std::vector<engine::Handle<Block>> cells(81);
        for (int i = 0; i < 81; ++i) {
            if (std::find(except.begin(), except.end(), i) == except.end()) {
                cells[static_cast<size_t>(i)] = &Scene().CreateGameObject("b").AddComponent<Block>();
            }
        }
        ChessBoard::Instance().LoadBlocks(cells, 9);
    }
    std::optional<PuzzleLibrary> library_;
};

}  // namespace

TEST_F(PuzzleTest, RotationWrapsAndIgnoresFormsThatDoNotExist) {
    Puzzle& l = Make("L");
    ASSERT_EQ(l.PuzzleForms().size(), 4u);
    // Rotate with an argument goes to that form, and without one steps to the next, here from 3
    // round to 0.
    l.Rotate(3);
    l.Rotate();
    EXPECT_EQ(l.CurrentFormIndex(), 0);
    // Only 0 to 3 exist, so 4 and -1 leave the piece as it is rather than wrapping.
    l.Rotate(4);
    l.Rotate(-1);
    EXPECT_EQ(l.CurrentFormIndex(), 0);
    l.Rotate(2);
    EXPECT_TRUE(l.IsRotated());
    l.RotateToOriginForm();
    EXPECT_FALSE(l.IsRotated());
    // Blocks follow their form's offsets.
    l.Rotate(1);
    const auto& offsets = l.PuzzleForms()[1].BlocksOffset();
    // The logical offset and the drawn position must change together, or the piece would be shown
    // in a different form from the one it is placed in.
    for (size_t i = 0; i < offsets.size(); ++i) {
        EXPECT_EQ(l.Blocks()[i]->Offset(), offsets[i]);
        EXPECT_EQ(l.Blocks()[i]->transform().LocalPosition(), BoardGrid::CellLocalPosition(offsets[i]));
    }
}

TEST_F(PuzzleTest, AOneFormPieceDoesNotRotateOrRecomputeItsState) {
    FillBoard();
    Puzzle& square = Make("Square2");
    // A new piece starts out valid without being measured against the board, which is full here.
    ASSERT_TRUE(square.IsValid());
    square.Rotate();
    EXPECT_EQ(square.CurrentFormIndex(), 0);
    EXPECT_TRUE(square.IsValid());  // not recomputed, though it fits nowhere
    EXPECT_FALSE(square.IsRotatable());
}

TEST_F(PuzzleTest, ARotationThatFitsNowhereMarksEveryBlock) {
    FillBoard({0, 1});  // only a horizontal pair of cells is free
    Puzzle& bar = Make("Bar2");
    // Each marker starts hidden, so its state afterwards shows what the rotation did.
    for (const auto& b : bar.Blocks()) {
        Block::Pictures p;
        p._noPlaceImg = &Scene().CreateGameObject("np", &b->gameObject());
        p._noPlaceImg->SetActive(false);
        b->SetPictures(p);
    }
    // Form 1 needs two cells above each other and the free pair lies side by side. Form 0 fits it
    // again, which must also clear the markers.
    bar.Rotate(1);
    EXPECT_FALSE(bar.IsValid());
    for (const auto& b : bar.Blocks()) EXPECT_TRUE(b->GetPictures()._noPlaceImg->activeSelf());
    bar.Rotate(0);
    EXPECT_TRUE(bar.IsValid());
    for (const auto& b : bar.Blocks()) EXPECT_FALSE(b->GetPictures()._noPlaceImg->activeSelf());
}

TEST_F(PuzzleTest, RestoringASlotComesBackInItsOriginForm) {
    Puzzle& t = Make("T");
    t.SetOriginForm(1);
    t.Rotate(3);
    // The saved record holds current form 3 and origin form 1. Restoring takes the origin for
    // both, so a turn made before saving is dropped.
    PuzzleData saved{t.Id(), t.CurrentFormIndex(), t.OriginFormIndex(), t.GetBlocksData()};
    Puzzle& restored = Make("T");
    restored.InitFromPuzzleData(saved);
    EXPECT_EQ(restored.CurrentFormIndex(), 1);
    EXPECT_EQ(restored.OriginFormIndex(), 1);
    EXPECT_FALSE(restored.IsRotated());
    EXPECT_EQ(saved.BlocksData.size(), 4u);
}

TEST_F(PuzzleTest, OffsetsAreFreshCopies) {
    Puzzle& l = Make("L");
    // Writing into the returned list must leave the piece's own form untouched.
    auto offsets = l.GetBlocksOffset();
    offsets[1] = {40, 40};
    EXPECT_EQ(l.GetBlocksOffset()[1], l.PuzzleForms()[0].BlocksOffset()[1]);
    // Grid positions are the offsets shifted by the given cell, here by (2, 3).
    EXPECT_EQ(l.GetBlocksOffsetPositionInGrid({2, 3})[1],
              l.PuzzleForms()[0].BlocksOffset()[1] + Vector2Int(2, 3));
}

TEST_F(PuzzleTest, ShippedLibrariesKeepTheirOrderAndShapes) {
    for (GameMode mode : {GameMode::Sudoku, GameMode::Level}) {
        auto lib = PuzzleLibrary::Load(mode);
        ASSERT_TRUE(lib.ok()) << lib.error();
        // Saved trays refer to pieces by index: the head of the list must never move.
        std::vector<std::string> head;
        for (int i = 0; i < 7; ++i) head.push_back(lib.value().Shapes()[static_cast<size_t>(i)].Name);
        EXPECT_EQ(head,
                  (std::vector<std::string>{"Single", "Bar2", "Bar3", "Bar4", "Bar5", "Square2", "Square3"}));
        for (const auto& shape : lib.value().Shapes()) {
            for (const auto& form : shape.Forms) {
                // Offsets are counted from the piece's own (0, 0) cell, so each form has to
                // contain it.
                EXPECT_NE(std::find(form.BlocksOffset().begin(), form.BlocksOffset().end(), Vector2Int(0, 0)),
                          form.BlocksOffset().end())
                    << shape.Name;
            }
        }
    }
}

TEST_F(PuzzleTest, MalformedLibrariesAreRefusedWhole) {
    // In order: no JSON, no pieces, a piece without forms, a form lacking (0, 0), a doubled cell,
    // forms with different block counts, and a coordinate that is not a number. One such fault
    // refuses the entire library.
    for (const char* bad : {
             "not json",
             R"({"pieces": []})",
             R"({"pieces": [{"name": "a", "forms": []}]})",
             R"({"pieces": [{"name": "a", "forms": [[[1, 0]]]}]})",
             R"({"pieces": [{"name": "a", "forms": [[[0, 0], [0, 0]]]}]})",
             R"({"pieces": [{"name": "a", "forms": [[[0, 0]], [[0, 0], [1, 0]]]}]})",
             R"({"pieces": [{"name": "a", "forms": [[[0, "x"]]]}]})",
         }) {
        EXPECT_FALSE(PuzzleLibrary::Parse(bad).ok()) << bad;
    }
    auto good = PuzzleLibrary::Parse(R"({"pieces": [{"name": "a", "forms": [[[0, 0], [1, 0]]]}]})");
    ASSERT_TRUE(good.ok());
    // The centre of two cells side by side lies halfway between them, 47 units from the first.
    EXPECT_FLOAT_EQ(good.value().Shapes()[0].Forms[0].MoveCenter().x, 47);
}

TEST_F(PuzzleTest, LiftedPiecesScaleUpAndFlyBackIntoTheirSlot) {
    auto& slot = Scene().CreateGameObject("slot");
    slot.transform().SetLocalPosition({300, -500, 0});
    auto& drag = Scene().CreateGameObject("drag");
    Puzzle& l = Make("L");
    // The anchor is where ReturnToAnchor later flies, so it is set before the piece leaves the
    // slot.
    l.SourceAnchor(&slot);
    l.gameObject().SetParent(&slot, false);
    l.GetFromAnchorToRoot(drag);
    EXPECT_EQ(l.gameObject().parent(), &drag);
    l.PlayPickupAnimation({0, 200});
    Engine().Advance(0.2);
    EXPECT_FLOAT_EQ(l.transform().LocalScale().x, 1.f);
    EXPECT_FLOAT_EQ(l.Blocks()[0]->transform().LocalScale().x, 0.9f);
    const engine::Vector2 c = l.MoveCenter();
    // The piece is shifted by its centre, so that its middle and not its first block sits at the
    // target height of 200.
    EXPECT_FLOAT_EQ(l.transform().LocalPosition().y, 200 - c.y);

    l.ReturnToAnchor();
    EXPECT_EQ(l.gameObject().parent(), &drag);  // flying back
    // The piece changes parent only when the flight ends, so the clock has to run before the slot
    // owns it again.
    Engine().Advance(0.3);
    EXPECT_EQ(l.gameObject().parent(), &slot);
    // In the slot the piece is drawn at half scale, so its centre lies 0.5 * c from its origin.
    // Placing it at -0.5 * c puts that centre on the slot's own origin.
    EXPECT_NEAR(l.transform().LocalPosition().x, -0.5f * c.x, 1e-3);
    EXPECT_NEAR(l.transform().LocalPosition().y, -0.5f * c.y, 1e-3);
    EXPECT_FLOAT_EQ(l.transform().LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(l.Blocks()[0]->transform().LocalScale().x, 1.f);
}
