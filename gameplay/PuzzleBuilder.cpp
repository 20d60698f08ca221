/*
 * Builds a piece from the top down: a root object, then one child per block, then the Puzzle
 * component on the root, which takes the forms, the block handles and the id.
 */
#include "gameplay/PuzzleBuilder.h"

#include <string>
#include <vector>

#include "gameplay/BoardGrid.h"

Block& PuzzleBuilder::MakeBareBlock(engine::Scene& scene, engine::GameObject& parent) {
    engine::GameObject& go = scene.CreateUIObject("Block", &parent);
    go.rectTransform()->SetSize(
        {static_cast<float>(BoardGrid::CellSize), static_cast<float>(BoardGrid::CellSize)});
    return go.AddComponent<Block>();
}

Puzzle& PuzzleBuilder::Build(engine::Scene& scene, engine::GameObject* parent, const PuzzleShape& shape,
                             int id, const BlockMaker& makeBlock) {
    engine::GameObject& root =
        scene.CreateUIObject(shape.Name.empty() ? std::string("Puzzle") : shape.Name, parent);
    std::vector<engine::Handle<Block>> blocks;
    const int count = shape.BlockCount();
    blocks.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        Block& block = makeBlock ? makeBlock(scene, root) : MakeBareBlock(scene, root);
        // Block i takes offset i of the first form, so the blocks end up in the same order as the
        // offsets. BlockCount is the size of that form, which keeps i in range.
        if (!shape.Forms.empty()) {
            const Vector2Int o = shape.Forms.front().BlocksOffset()[static_cast<size_t>(i)];
            block.Offset(o);
            block.transform().SetLocalPosition(BoardGrid::CellLocalPosition(o));
        }
        // Kept as handles in offset order, the order in which saved block data is later matched to
        // them.
        blocks.emplace_back(&block);
    }
    return root.AddComponentWith<Puzzle>([&](Puzzle& p) {
        p.SetPuzzleForms(shape.Forms);
        p.SetBlocks(std::move(blocks));
        p.Id(id);
    });
}
