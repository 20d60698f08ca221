#pragma once
// Assembles a piece object from a library shape: a root with the Puzzle and one child per block. The scene
// builders pass their own block maker (with pictures); without one, bare blocks are made.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "gameplay/Block.h"
#include "gameplay/Puzzle.h"
#include "gameplay/PuzzleShape.h"

class PuzzleBuilder {
public:
    using BlockMaker = std::function<Block&(engine::Scene& scene, engine::GameObject& parent)>;

    static Puzzle& Build(engine::Scene& scene, engine::GameObject* parent, const PuzzleShape& shape, int id,
                         const BlockMaker& makeBlock = {});
    static Block& MakeBareBlock(engine::Scene& scene, engine::GameObject& parent);
};
