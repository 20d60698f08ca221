#pragma once
// Prefab builders of the board's own objects, for the scene assembly to register or hand to its pools:
// the falling cube, and the block with all its pictures that board and pieces share.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "gameplay/Block.h"

class BoardPrefabs {
public:
    static constexpr const char* WoodCubeName = "WoodCube";
    static constexpr const char* BlockName = "Block";
    static constexpr float CubeSize = 60;
    // The drop shadow's picture and tint (the shadow images themselves are pooled, not built from a prefab).
    static constexpr const char* ShadowSprite = "rounded_square";

    // A cube with its body, drawn with the "cube" sprite; a root UI object under `parent`.
    static engine::GameObject& WoodCube(engine::Scene& scene, engine::GameObject& parent);
    // A 94 by 94 block with the pictures of every kind and cover, all hidden but the plain one. Its images
    // catch hits, so a piece made of these blocks can be picked up.
    static Block& MakeBlock(engine::Scene& scene, engine::GameObject& parent);
    static engine::GameObject& BlockPrefab(engine::Scene& scene, engine::GameObject& parent) {
        return MakeBlock(scene, parent).gameObject();
    }
};
