#include "app/scene/BoardBuilder.h"

#include "app/scene/BoardFrame.h"
#include "app/scene/GameLayout.h"
#include "app/scene/UiBuild.h"
#include "engine/core/Engine.h"
#include "gameplay/BoardGrid.h"
#include "gameplay/BoardPrefabs.h"
#include "gameplay/ChessBoard.h"
#include "gameplay/CubeFactory.h"
#include "gameplay/CubePool.h"
#include "gameplay/TutorialSystem.h"

namespace ornath::app {

namespace {
constexpr float kCell = static_cast<float>(BoardGrid::CellSize);
constexpr int kSudokuWidth = 9;
}  // namespace

engine::GameObject& BoardBuilder::BuildSudokuShading(engine::Scene& scene, engine::GameObject& board) {
    // Every other 3 by 3 box is lit a little, over the cells and under the blocks. Its origin is cell (0, 0)
    // like the roots'; it only shows in the endless mode, whose board is always 9 wide.
    engine::GameObject& shading = UiBuild::Centred(scene, "SudokuBg", board);
    for (int by = 0; by < kSudokuWidth / 3; ++by) {
        for (int bx = 0; bx < kSudokuWidth / 3; ++bx) {
            if ((bx + by) % 2 != 0) continue;
            engine::GameObject& box = UiBuild::Centred(
                scene, "Box", shading,
                {kCell * static_cast<float>(3 * bx + 1), kCell * static_cast<float>(3 * by + 1)},
                {3 * kCell - 4, 3 * kCell - 4});
            UiBuild::Picture(box, "rounded_square", {1, 1, 1, 0.10f});
        }
    }
    return shading;
}

BoardParts BoardBuilder::Build(engine::Scene& scene, engine::GameObject& parent,
                               std::shared_ptr<TutorialSystem> tutorial, engine::GameObject& moveRoot) {
    BoardParts parts;
    const float side = BoardGrid::BackgroundSize(BoardGrid::DefaultBoardWidth);
    engine::GameObject& root = UiBuild::Centred(scene, ObjectName, parent, {}, {side, side});
    // The board starts at the scale of its starting width, as every later width change sets it; an endless
    // game that loads no board keeps this one.
    root.transform().SetLocalScale(BoardGrid::BoardScale(BoardGrid::DefaultBoardWidth).value_or(1.f));
    parts.root = &root;

    // Hierarchy order is draw order: frame, cells, box shading, shadows, blocks, lifted blocks, effects.
    parts.background = &UiBuild::Centred(scene, "ChessBoardBg", root, {}, {side, side});
    UiBuild::Picture(*parts.background, "rounded_square", GameLayout::kBoardFrame);
    parts.cellsRoot = &UiBuild::Centred(scene, "Cells", root);
    parts.sudokuBg = &BuildSudokuShading(scene, root);
    parts.shadowRoot = &UiBuild::Centred(scene, "ShadowRoot", root);
    parts.puzzleRoot = &UiBuild::Centred(scene, "PuzzleRoot", root);
    // The lift grows around the board's centre.
    parts.scaleRoot = &UiBuild::Centred(scene, "ScaleRoot", root);
    parts.effectRoot = &UiBuild::Centred(scene, "EffectRoot", root);

    engine::Engine& engine = *scene.engine();
    const engine::PrefabRegistry::Builder* cube = engine.prefabs().Find(BoardPrefabs::WoodCubeName);
    auto pool = std::make_shared<CubePool>(std::make_shared<CubeFactory>(
        cube ? *cube : engine::PrefabRegistry::Builder(&BoardPrefabs::WoodCube)));

    parts.board = &root.AddComponentWith<ChessBoard>([&](ChessBoard& board) {
        ChessBoard::Roots roots;
        roots._chessBoardBgRect = parts.background;
        roots._sudokuBg = parts.sudokuBg;
        roots._puzzleRoot = parts.puzzleRoot;
        roots._shadowRoot = parts.shadowRoot;
        roots._scaleRoot = parts.scaleRoot;
        roots._effectRoot = parts.effectRoot;
        board.SetRoots(roots);
        board.SetTutorialSystem(tutorial);
        board.SetCubePool(pool);
        board.SetShadowSprite(kShadowSprite, kShadowTint);
        board.SetCleanupHighlight(kCleanupSprite, kCleanupTint);
    });
    parts.frame = &root.AddComponentWith<BoardFrame>([&](BoardFrame& frame) {
        frame._board = parts.board;
        frame._originRoots = {parts.sudokuBg, parts.shadowRoot, parts.puzzleRoot, parts.effectRoot};
        frame._cellsRoot = parts.cellsRoot;
        frame._moveRoot = &moveRoot;
        frame._cellPicture = GameLayout::kCellPicture;
        frame._cellColor = GameLayout::kCell;
    });
    return parts;
}

}  // namespace ornath::app
