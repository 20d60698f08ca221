/*
 * Builds the falling cube and the board block as trees of UI objects made in code. MakeBlock
 * creates the root with its hit area, hangs one child per look under it through Picture, lets
 * BlockEffectBuilder add the effects, and gathers them all in a Block::Pictures. The Block
 * component comes last and receives that finished set, so a new picture has to be stored in it
 * before then.
 */
#include "gameplay/BoardPrefabs.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/BlockEffectBuilder.h"
#include "gameplay/BoardGrid.h"
#include "gameplay/CubeBody.h"
#include "gameplay/WoodCube.h"

namespace {

constexpr float kCell = static_cast<float>(BoardGrid::CellSize);

// Makes a square, centre-sized child image that takes no hits, so the root's own image remains the
// one that catches the pointer. `visible` sets the state the child starts in.
engine::GameObject& Picture(engine::Scene& scene, engine::GameObject& parent, const char* name,
                            const char* sprite, engine::Color color, float size, bool visible) {
    engine::GameObject& go = scene.CreateUIObject(name, &parent);
    go.rectTransform()->SetSize({size, size});
    engine::Image& image = go.AddComponent<engine::Image>();
    image.sprite = sprite;
    image.color = color;
    image.raycastTarget = false;
    go.SetActive(visible);
    return go;
}

}  // namespace

engine::GameObject& BoardPrefabs::WoodCube(engine::Scene& scene, engine::GameObject& parent) {
    engine::GameObject& go = scene.CreateUIObject(WoodCubeName, &parent);
    go.rectTransform()->SetSize({CubeSize, CubeSize});
    engine::Image& image = go.AddComponent<engine::Image>();
    image.sprite = "cube";
    image.color = engine::Color::FromBytes(214, 160, 96);
    image.raycastTarget = false;
    go.AddComponent<CubeBody>();
    // The leading :: is needed because inside this class WoodCube names the builder method, not
    // the component.
    go.AddComponent<::WoodCube>();
    return go;
}

Block& BoardPrefabs::MakeBlock(engine::Scene& scene, engine::GameObject& parent) {
    engine::GameObject& go = scene.CreateUIObject(BlockName, &parent);
    go.rectTransform()->SetSize({kCell, kCell});
    // An invisible hit area over the whole cell: pieces are picked up by their blocks.
    engine::Image& hit = go.AddComponent<engine::Image>();
    hit.color = engine::Color::Clear();
    hit.raycastTarget = true;

    // 94 - 6 = 88 units, which leaves 3 on each side and so a gap of 6 between the faces of
    // neighbouring blocks.
    const float inner = kCell - 6;
    Block::Pictures p;
    p._normalImg =
        &Picture(scene, go, "Normal", "rounded_square", engine::Color::FromBytes(240, 178, 72), inner, true);
    p._starImg = &Picture(scene, go, "Star", "star", engine::Color::White(), inner, false);
    p._magnetImg = &Picture(scene, go, "Magnet", "magnet", engine::Color::White(), inner, false);
    p._timerBombImg = &Picture(scene, go, "TimerBomb", "bomb", engine::Color::White(), inner, false);
    p._colorChangeRandomImg =
        &Picture(scene, go, "ColorChangeRandom", "rounded_square", {0.85f, 0.85f, 0.85f, 1}, inner, false);
    p._colorChangeRedImg = &Picture(scene, go, "ColorRed", "rounded_square",
                                    engine::Color::FromBytes(226, 72, 72), inner, false);
    p._colorChangeBlueImg = &Picture(scene, go, "ColorBlue", "rounded_square",
                                     engine::Color::FromBytes(70, 130, 230), inner, false);
    p._colorChangeGreenImg = &Picture(scene, go, "ColorGreen", "rounded_square",
                                      engine::Color::FromBytes(80, 190, 100), inner, false);
    p._colorChangeOrangeImg = &Picture(scene, go, "ColorOrange", "rounded_square",
                                       engine::Color::FromBytes(245, 150, 50), inner, false);
    // Both ice layers use the full 94 units, so they reach past the 88-unit face beneath. They
    // share one sprite and differ in opacity, 0.6 against 0.9.
    p._ice1 = &Picture(scene, go, "Ice1", "ice", {1, 1, 1, 0.6f}, kCell, false);
    p._ice2 = &Picture(scene, go, "Ice2", "ice", {1, 1, 1, 0.9f}, kCell, false);
    // The effects go under the same root and are written into p, so this must run before p is
    // handed to the Block.
    BlockEffectBuilder::AddEffects(scene, go, p);

    // The countdown belongs to the bomb's picture, so it shows only on bombs.
    engine::GameObject& label = scene.CreateUIObject("LifeText", p._timerBombImg.Get());
    // The label is 94 wide and 47 high, and the next line moves it 18.8 units down from its
    // anchor.
    label.rectTransform()->SetSize({kCell, kCell * 0.5f});
    label.rectTransform()->SetAnchoredPosition({0, -kCell * 0.2f});
    engine::Text& text = label.AddComponent<engine::Text>();
    text.fontSize = 34;
    text.bold = true;
    text.color = engine::Color::White();
    p._lifeText = &text;

    // At 0.55 opacity the grey tints the block's look instead of replacing it, so the kind
    // underneath stays recognisable.
    p._noPlaceImg =
        &Picture(scene, go, "NoPlace", "rounded_square", {0.25f, 0.25f, 0.25f, 0.55f}, inner, false);

    // The callback passes p to SetPictures as it stands now, so a field filled after this line
    // would not reach the block.
    return go.AddComponentWith<Block>([&](Block& b) { b.SetPictures(p); });
}
