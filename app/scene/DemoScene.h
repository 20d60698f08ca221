#pragma once
// The demonstration scene the executable shows until the game's screens exist: a board-coloured panel with
// a grid of cells, a title, and a button that changes colour (and counts) when clicked. It exercises the
// whole path: drawing, text, sprites, the pointer, UI events and sound.
#include "app/SceneAssembly.h"
#include "engine/core/GameObject.h"

namespace ornath::app {

class DemoScene {
public:
    static constexpr engine::Vector2 kButtonCentre{540, 380};
    static constexpr engine::Vector2 kButtonSize{640, 170};
    static constexpr engine::Color kButtonColour{0.24f, 0.48f, 0.99f, 1};
    static constexpr engine::Color kClickedColour{0.22f, 0.78f, 0.40f, 1};
    static constexpr engine::Color kBoardColour{0.16f, 0.22f, 0.42f, 1};
    static constexpr const char* kClickSound = "demo_click";
    static constexpr const char* kMusic = "demo_music";

    static SceneAssembly Assembly();
    static void Build(AppContext& context);

private:
    static engine::GameObject& BuildBoard(engine::Scene& scene, engine::GameObject& canvas);
    static engine::GameObject& BuildButton(engine::Scene& scene, engine::GameObject& canvas);
};

}  // namespace ornath::app
