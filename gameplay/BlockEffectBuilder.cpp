/*
 * Builds the child objects of a block's effects, the ice break, the bomb's warning and explosion
 * and the two lightnings, and stores them in the block's picture handles. They are left switched
 * off, and Block shows them when needed. For the bursts, Picture makes each image, Burst describes
 * its motion, and the finished list goes to a BlockBurstEffect on the root object.
 */
#include "gameplay/BlockEffectBuilder.h"

#include <string>

#include "engine/ui/Image.h"
#include "gameplay/BlockBurstEffect.h"
#include "gameplay/BlockLightningFlicker.h"
#include "gameplay/BoardGrid.h"
#include "gameplay/TimerBombDangerSignal.h"

namespace {

using engine::Color;
using engine::Vector2;

constexpr float kCell = static_cast<float>(BoardGrid::CellSize);

engine::Image& Picture(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                       const char* sprite, Color color, Vector2 size) {
    engine::GameObject& go = scene.CreateUIObject(name, &parent);
    go.rectTransform()->SetSize(size);
    engine::Image& image = go.AddComponent<engine::Image>();
    image.sprite = sprite;
    image.color = color;
    // Effects take no pointer hits, so they do not block input to what lies under them.
    image.raycastTarget = false;
    return image;
}

engine::GameObject& Hidden(engine::Scene& scene, engine::GameObject& parent, const char* name) {
    engine::GameObject& go = scene.CreateUIObject(name, &parent);
    go.rectTransform()->SetSize({kCell, kCell});
    go.SetActive(false);
    return go;
}

// A point `radius` from the middle at `degrees`.
Vector2 Around(float radius, float degrees) {
    // 0 degrees gives (radius, 0) and 90 degrees gives (0, radius).
    const float rad = degrees * 3.14159265f / 180.f;
    return {radius * std::cos(rad), radius * std::sin(rad)};
}

// Fills in what the pieces have in common. The start point, the turn and fadeAt keep their
// defaults, and callers set them on the returned piece where they need others.
BlockBurstEffect::Piece Burst(engine::Image& image, Vector2 to, float startScale, float endScale,
                              float duration, float delay = 0, float startAlpha = 1) {
    BlockBurstEffect::Piece piece;
    piece.image = &image;
    piece.to = to;
    piece.startScale = startScale;
    piece.endScale = endScale;
    piece.duration = duration;
    piece.delay = delay;
    piece.startAlpha = startAlpha;
    // The burst switches the image on once the piece's own time has come.
    image.gameObject().SetActive(false);
    return piece;
}

}  // namespace

// Sets the five effect handles and leaves the other pictures alone. Call it before
// Block::SetPictures, which takes a copy: handles filled in later would not reach the block.
void BlockEffectBuilder::AddEffects(engine::Scene& scene, engine::GameObject& block,
                                    Block::Pictures& pictures) {
    pictures._iceExplosion = &IceBreak(scene, block);
    pictures._dangerSignal = &DangerSignal(scene, block);
    pictures._bombEffect = &Explosion(scene, block);
    pictures._magnetLigteningVertical = &Lightning(scene, block, true);
    pictures._magnetLigteningHorizontal = &Lightning(scene, block, false);
}

engine::GameObject& BlockEffectBuilder::IceBreak(engine::Scene& scene, engine::GameObject& block) {
    // A cold flash, a ring of frost and eight splinters flung out of the cell: about half a second.
    engine::GameObject& root = Hidden(scene, block, "IceExplosion");
    std::vector<BlockBurstEffect::Piece> pieces;
    pieces.push_back(Burst(Picture(scene, root, "Flash", "glow", {0.85f, 0.97f, 1, 1}, {150, 150}), {}, 0.6f,
                           1.4f, 0.35f, 0, 0.9f));
    pieces.push_back(Burst(Picture(scene, root, "Frost", "ring", {0.8f, 0.95f, 1, 1}, {100, 100}), {}, 0.6f,
                           1.7f, 0.4f, 0, 0.9f));
    for (int i = 0; i < 8; ++i) {
        // The angles run from 22.5 to 337.5 in steps of 45, so no shard flies straight along a row
        // or column.
        const float angle = 22.5f + 45.f * static_cast<float>(i);
        engine::Image& shard = Picture(scene, root, "Shard", "ice_shard", Color::White(), {30, 30});
        // Odd shards fly to 95 and even ones to 78, and they turn opposite ways, which keeps the
        // ring from looking regular. At 0.55 s they are the longest pieces, so they set the length
        // of the burst.
        BlockBurstEffect::Piece piece = Burst(shard, Around(i % 2 ? 95.f : 78.f, angle), 1.1f, 0.5f, 0.55f);
        // The start and the end share one angle, so the shard moves straight outwards.
        piece.from = Around(18, angle);
        piece.turn = i % 2 ? 200.f : -160.f;
        pieces.push_back(piece);
    }
    root.AddComponentWith<BlockBurstEffect>(
        [&](BlockBurstEffect& effect) { effect._pieces = std::move(pieces); });
    return root;
}

engine::GameObject& BlockEffectBuilder::DangerSignal(engine::Scene& scene, engine::GameObject& block) {
    engine::GameObject& root = Hidden(scene, block, "DangerSignal");
    engine::Image& glow = Picture(scene, root, "Glow", "glow", {1, 0.18f, 0.1f, 0.5f}, {150, 150});
    engine::Image& ring = Picture(scene, root, "Ring", "ring", {1, 0.3f, 0.22f, 1}, {112, 112});
    // This is not a burst: both pictures go to the signal component, which Block later gives its
    // bomb. The glow is made before the ring, so it lies behind it.
    root.AddComponentWith<TimerBombDangerSignal>([&](TimerBombDangerSignal& signal) {
        signal._ring = &ring;
        signal._glow = &glow;
    });
    return root;
}

engine::GameObject& BlockEffectBuilder::Explosion(engine::Scene& scene, engine::GameObject& block) {
    // Smoke behind, a fireball that swells and burns out, a white flash, a shock ring and a spray of sparks:
    // about a second and a quarter, reaching two to three cells round the bomb.
    engine::GameObject& root = Hidden(scene, block, "BombEffect");
    std::vector<BlockBurstEffect::Piece> pieces;
    // The smoke is made first because later children are drawn over earlier ones.
    for (int i = 0; i < 4; ++i) {
        const Vector2 start = Around(40, 45.f + 90.f * static_cast<float>(i));
        engine::Image& puff = Picture(scene, root, "Smoke", "glow", {0.3f, 0.28f, 0.32f, 1}, {190, 190});
        // A puff starts 40 from the middle and drifts to 2.4 times that, 96, with another 80
        // upwards. The delays run from 0.25 to 0.4 s, so the last puff ends at 1.4 s, which is the
        // length of the whole burst.
        BlockBurstEffect::Piece piece = Burst(puff, start * 2.4f + Vector2{0, 80}, 0.5f, 1.5f, 1.f,
                                              0.25f + 0.05f * static_cast<float>(i), 0.6f);
        piece.from = start;
        pieces.push_back(piece);
    }
    BlockBurstEffect::Piece fire = Burst(
        Picture(scene, root, "Fireball", "explosion", Color::White(), {320, 320}), {}, 0.3f, 1.15f, 0.8f);
    fire.turn = 30;
    // The fireball keeps its full alpha for 0.45 of its 0.8 s, so it starts to fade at 0.36 s.
    fire.fadeAt = 0.45f;
    pieces.push_back(fire);
    BlockBurstEffect::Piece flash = Burst(
        Picture(scene, root, "Flash", "glow", {1, 0.96f, 0.75f, 1}, {360, 360}), {}, 0.35f, 1.3f, 0.35f);
    flash.fadeAt = 0.25f;
    pieces.push_back(flash);
    // The ring starts 0.02 s late and grows from 0.3 to 2 times its size, ending at 0.57 s.
    pieces.push_back(Burst(Picture(scene, root, "ShockRing", "ring", {1, 0.8f, 0.45f, 1}, {240, 240}), {},
                           0.3f, 2.f, 0.55f, 0.02f, 0.95f));
    for (int i = 0; i < 12; ++i) {
        const float angle = 15.f + 30.f * static_cast<float>(i);
        const Color tint = i % 2 ? Color(1, 0.88f, 0.35f, 1) : Color(1, 0.55f, 0.15f, 1);
        engine::Image& spark = Picture(scene, root, "Spark", "spark", tint, {44, 44});
        // Sparks 0, 3, 6 and 9 reach 270 and the other eight 215, which breaks up the circle. They
        // start at 0.04 s and, with fadeAt 0.5, begin to fade at 0.39 s.
        BlockBurstEffect::Piece piece =
            Burst(spark, Around(i % 3 == 0 ? 270.f : 215.f, angle), 1.3f, 0.5f, 0.7f, 0.04f);
        piece.from = Around(30, angle);
        piece.turn = 180;
        piece.fadeAt = 0.5f;
        pieces.push_back(piece);
    }
    root.AddComponentWith<BlockBurstEffect>(
        [&](BlockBurstEffect& effect) { effect._pieces = std::move(pieces); });
    return root;
}

engine::GameObject& BlockEffectBuilder::Lightning(engine::Scene& scene, engine::GameObject& block,
                                                  bool vertical) {
    const std::string prefix = vertical ? "lightning_v" : "lightning_h";
    engine::Image& bolt = Picture(scene, block, vertical ? "LightningVertical" : "LightningHorizontal", "",
                                  Color::White(), {LightningUnit, LightningUnit});
    // The bolt starts on the first of the three variants handed to the flicker component below,
    // such as lightning_v0 for the vertical one.
    bolt.sprite = prefix + "0";
    engine::GameObject& go = bolt.gameObject();
    // The picture itself is a square, so the scale alone gives the bolt its shape: 150 across and
    // 240 along. Block::FinishLightning restores these same numbers, so change them together.
    go.transform().SetLocalScale(vertical ? engine::Vector3{150, 240, 1} : engine::Vector3{240, 150, 1});
    go.AddComponentWith<BlockLightningFlicker>([&](BlockLightningFlicker& flicker) {
        flicker._image = &bolt;
        flicker._variants = {prefix + "0", prefix + "1", prefix + "2"};
    });
    // Off until Block::PlayMagnetLighteningEffect places it, stretches it and switches it on.
    go.SetActive(false);
    return go;
}
