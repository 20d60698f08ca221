#pragma once
// The board as the gameplay canvas holds it: the ChessBoard with its background, the endless mode's box
// shading, the cell pictures and the four roots (drop shadows, blocks, the about-to-clear lift and block
// effects), plus the frame component that keeps them centred for every width. The falling cubes come from
// the "WoodCube" prefab through the board's pool.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

class ChessBoard;
class TutorialSystem;

namespace ornath::app {

class BoardFrame;

struct BoardParts {
    ChessBoard* board = nullptr;
    BoardFrame* frame = nullptr;
    engine::GameObject* root = nullptr;
    engine::GameObject* background = nullptr;
    engine::GameObject* cellsRoot = nullptr;
    engine::GameObject* sudokuBg = nullptr;
    engine::GameObject* shadowRoot = nullptr;
    engine::GameObject* puzzleRoot = nullptr;
    engine::GameObject* scaleRoot = nullptr;
    engine::GameObject* effectRoot = nullptr;
};

class BoardBuilder {
public:
    static constexpr const char* ObjectName = "ChessBoard";
    // The drop shadow is a light silhouette of the piece's cells, plain on the dark cells, the lit boxes of
    // the endless board and the frame alike; the blocks a drop would clear are lit with a warm light.
    static constexpr const char* kShadowSprite = "drop_shadow";
    static constexpr engine::Color kShadowTint{1, 0.97f, 0.9f, 1};
    static constexpr const char* kCleanupSprite = "cleanup_glow";
    static constexpr engine::Color kCleanupTint{1, 0.98f, 0.8f, 0.95f};

    // Builds the board centred on `parent`'s origin. `moveRoot` is the touch input's move root, which the
    // frame keeps on the block root's origin and scale.
    static BoardParts Build(engine::Scene& scene, engine::GameObject& parent,
                            std::shared_ptr<TutorialSystem> tutorial, engine::GameObject& moveRoot);

private:
    static engine::GameObject& BuildSudokuShading(engine::Scene& scene, engine::GameObject& board);
};

}  // namespace ornath::app
