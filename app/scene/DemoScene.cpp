/*
 * Builds a small UI scene entirely in code, with most objects placed by their centres. Assembly
 * hands out the name, a colour, the clips and Build itself; Build then lays down background,
 * titles, board, button and icons, and creates the controller last because it takes handles to the
 * finished button, image and label. Clip names and button colours are shared constants, so the
 * controller plays the clips Assembly lists and returns to the colour the button started with.
 */
#include "app/scene/DemoScene.h"

#include "app/scene/DemoController.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"

namespace ornath::app {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::Vector2;

namespace {

constexpr int kCells = 9;
constexpr float kCell = 100, kGap = 4;
constexpr Vector2 kBoardCentre{540, 1080};

// Places a UI object by its centre, relative to its parent's bottom-left corner.
GameObject& Place(GameObject& go, Vector2 centre, Vector2 size) {
    // With both anchors on the parent's corner, the position is measured from that corner and the
    // size delta is the full size; with stretched anchors it would be added to the parent's size.
    engine::RectTransform* rt = go.rectTransform();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchoredPosition(centre);
    rt->SetSizeDelta(size);
    return go;
}

Image& AddImage(GameObject& go, const std::string& sprite, Color color, bool raycast = false) {
    return go.AddComponentWith<Image>([&](Image& img) {
        img.sprite = sprite;
        img.color = color;
        img.raycastTarget = raycast;
    });
}

Text& AddText(GameObject& go, const std::string& text, int size, Color color, bool bold) {
    return go.AddComponentWith<Text>([&](Text& t) {
        t.text = text;
        t.fontSize = size;
        t.color = color;
        t.bold = bold;
    });
}

}  // namespace

SceneAssembly DemoScene::Assembly() {
    return {"demonstration",
            Color(0.09f, 0.11f, 0.2f),
            {{kClickSound, engine::ClipKind::Effect}, {kMusic, engine::ClipKind::Music}},
            &DemoScene::Build};
}

GameObject& DemoScene::BuildBoard(engine::Scene& scene, GameObject& canvas) {
    // 9 * 100 + 8 * 4 + 28 = 960, where 28 is a margin of 14 on each side, the same 14 that starts
    // the centres below. The first centre is at 64 and the last at 896, each 64 from its edge.
    const float side = kCells * kCell + (kCells - 1) * kGap + 28;
    GameObject& board = Place(scene.CreateUIObject("Board", &canvas), kBoardCentre, {side, side});
    AddImage(board, "rounded_square", kBoardColour);
    for (int row = 0; row < kCells; ++row) {
        for (int col = 0; col < kCells; ++col) {
            const Vector2 centre{14 + col * (kCell + kGap) + kCell / 2,
                                 14 + row * (kCell + kGap) + kCell / 2};
            // The 3x3 boxes alternate in shade, as on the endless board.
            const bool darkBox = ((row / 3) + (col / 3)) % 2 == 1;
            // Cells are added row by row from the bottom as direct children of the board, so a
            // cell's child index is row * 9 + col; Build picks cells by that index.
            GameObject& cell = Place(scene.CreateUIObject("Cell", &board), centre, {kCell, kCell});
            AddImage(cell, "rounded_square", darkBox ? Color(0.2f, 0.27f, 0.5f) : Color(0.25f, 0.33f, 0.58f));
        }
    }
    return board;
}

GameObject& DemoScene::BuildButton(engine::Scene& scene, GameObject& canvas) {
    GameObject& button = Place(scene.CreateUIObject("Button", &canvas), kButtonCentre, kButtonSize);
    AddImage(button, "rounded_square", kButtonColour, true);
    button.AddComponent<engine::Button>();
    // Build finds this child by its name to give the controller its text, so the two names must
    // match.
    GameObject& label = scene.CreateUIObject("Label", &button);
    label.rectTransform()->Stretch();
    AddText(label, "Press me", 60, Color::White(), true);
    return button;
}

void DemoScene::Build(AppContext& context) {
    engine::Scene& scene = context.engine.scene();
    GameObject& canvas = scene.CreateUIObject("Canvas");
    canvas.AddComponent<engine::Canvas>();

    GameObject& background = scene.CreateUIObject("Background", &canvas);
    background.rectTransform()->Stretch();
    AddImage(background, "gradient_vertical", Color(0.2f, 0.26f, 0.46f));

    GameObject& title = Place(scene.CreateUIObject("Title", &canvas), {540, 1780}, {1000, 140});
    AddText(title, "Ornath Blocks", 100, Color::White(), true);
    GameObject& subtitle = Place(scene.CreateUIObject("Subtitle", &canvas), {540, 1660}, {1000, 80});
    AddText(subtitle, "Fill a row, a column or a <color=#FFD447>3×3 box</color> to clear it", 40,
            Color(0.85f, 0.88f, 1.f), false);

    GameObject& board = BuildBoard(scene, canvas);
    // A few placed blocks, chosen by the seed: the same seed always shows the same board.
    engine::Random random(context.seed);
    const Color blockColours[] = {Color(1.f, 0.6f, 0.2f), Color(0.35f, 0.85f, 0.45f),
                                  Color(0.95f, 0.35f, 0.45f), Color(0.4f, 0.75f, 1.f),
                                  Color(0.75f, 0.5f, 1.f)};
    for (int i = 0; i < 14; ++i) {
        // Index 40, for example, is row 4, column 4, the middle cell. Picks may repeat, so the 14
        // cubes can fill fewer than 14 cells. The cell is drawn before the colour; swapping the
        // two draws would change the board a seed gives.
        GameObject& cell = *board.GetChild(random.Range(0, kCells * kCells));
        GameObject& cube = scene.CreateUIObject("Cube", &cell);
        cube.rectTransform()->Stretch();
        AddImage(cube, "cube", blockColours[random.Range(0, 5)]);
    }

    GameObject& button = BuildButton(scene, canvas);
    const char* icons[] = {"star", "coin", "bomb", "magnet", "ice"};
    for (int i = 0; i < 5; ++i) {
        // The centres run 220, 380, 540, 700 and 860, symmetric about the title's centre line at
        // 540.
        GameObject& icon =
            Place(scene.CreateUIObject(icons[i], &canvas), {220.f + i * 160.f, 170}, {110, 110});
        AddImage(icon, icons[i], Color::White());
    }

    scene.CreateGameObject("Demo").AddComponentWith<DemoController>([&](DemoController& c) {
        c._button = button.GetComponent<engine::Button>();
        c._buttonImage = button.GetComponent<Image>();
        c._label = button.FindChild("Label")->GetComponent<Text>();
        c._normalColour = kButtonColour;
        c._clickedColour = kClickedColour;
    });
}

}  // namespace ornath::app
