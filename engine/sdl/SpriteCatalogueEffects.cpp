// The catalogue's pictures of the game's effects and markers: the drop shadow and the about-to-clear glow,
// the magnet bolts, the ice and bomb bursts, the tutorial's hand and target, and the soft shade behind a
// praise word.
#include <array>
#include <cmath>

#include "engine/sdl/SpriteCatalogue.h"

namespace engine {

namespace {

using sdf::Capsule;
using sdf::Circle;
using sdf::OnCircle;
using sdf::Polygon;
using sdf::RoundedBox;
using sdf::Union;

constexpr Color kWhite{1, 1, 1, 1};

Color Hex(uint32_t rgb, float alpha = 1) {
    return Color::FromBytes((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF).WithAlpha(alpha);
}

// A light silhouette of a cell: a pale body with a bright rim, so it stands out on dark and lit cells alike.
void DrawDropShadow(SpritePainter& p) {
    p.Fill([](Vector2 q) { return RoundedBox(q, {32, 32}, {31, 31}, 12); }, kWhite.WithAlpha(0.95f));
    p.Erase([](Vector2 q) { return RoundedBox(q, {32, 32}, {27, 27}, 9); });
    p.Fill([](Vector2 q) { return RoundedBox(q, {32, 32}, {27.5f, 27.5f}, 9); }, kWhite.WithAlpha(0.55f));
}

// Laid over a block that the drop would clear: it pales the block and rings it with light.
void DrawCleanupGlow(SpritePainter& p) {
    p.Fill([](Vector2 q) { return RoundedBox(q, {32, 32}, {31, 31}, 14); }, kWhite);
    p.Erase([](Vector2 q) { return RoundedBox(q, {32, 32}, {26, 26}, 10); });
    p.Fill([](Vector2 q) { return RoundedBox(q, {32, 32}, {26.5f, 26.5f}, 10); }, kWhite.WithAlpha(0.5f));
}

// The tutorial's target: a thick frame round a faintly lit cell.
void DrawTutorialTarget(SpritePainter& p) {
    p.Fill([](Vector2 q) { return std::fabs(RoundedBox(q, {32, 32}, {28, 28}, 12)) - 3.5f; }, kWhite);
    p.Fill([](Vector2 q) { return RoundedBox(q, {32, 32}, {24.5f, 24.5f}, 9); }, kWhite.WithAlpha(0.22f));
}

// One variant of a lightning bolt along the sprite's long side: a jagged line with a glow, a bright body
// and a white core. The three variants differ in their kinks, so showing them in turn makes the bolt flicker.
void DrawLightning(SpritePainter& p, int variant, bool vertical) {
    static constexpr std::array<std::array<float, 9>, 3> kKinks{{
        {0.f, 0.55f, -0.35f, 0.7f, -0.6f, 0.25f, -0.7f, 0.45f, 0.f},
        {0.f, -0.6f, 0.3f, -0.2f, 0.75f, -0.45f, 0.5f, -0.65f, 0.f},
        {0.f, 0.3f, 0.75f, -0.5f, -0.1f, 0.65f, -0.4f, 0.2f, 0.f},
    }};
    const auto& kinks = kKinks[static_cast<size_t>(variant % 3)];
    // In design units along (48 across, 192 along); the points alternate about the middle line.
    std::array<Vector2, 9> points;
    for (size_t i = 0; i < points.size(); ++i) {
        const float along = 4 + 184.f * static_cast<float>(i) / 8.f;
        const float across = 24 + 10.f * kinks[i];
        points[i] = vertical ? Vector2{across, along} : Vector2{along, across};
    }
    auto bolt = [&](float halfWidth) {
        return [points, halfWidth](Vector2 q) {
            float d = 1e9f;
            for (size_t i = 0; i + 1 < points.size(); ++i)
                d = std::min(d, Capsule(q, points[i], points[i + 1], halfWidth));
            return d;
        };
    };
    p.Fill(bolt(13), Hex(0x4FC3F7, 0.35f));
    p.Fill(bolt(7.5f), Hex(0x9BE7FF, 0.95f));
    p.Fill(bolt(3.5f), kWhite);
}

// A jagged fireball: red edges, an orange body and a yellow-white heart.
void DrawExplosion(SpritePainter& p) {
    constexpr Vector2 kMid{64, 64};
    auto burst = [&](float outer, float inner, float turn) {
        std::vector<Vector2> pts;
        for (int i = 0; i < 28; ++i) {
            // Uneven spikes read as fire rather than as a star.
            const float wobble = 1.f + 0.16f * std::sin(static_cast<float>(i) * 2.3f);
            pts.push_back(OnCircle(kMid, (i % 2 ? inner : outer * wobble),
                                   turn + static_cast<float>(i) * (360.f / 28)));
        }
        return pts;
    };
    const auto outer = burst(58, 40, 0), middle = burst(44, 30, 6), heart = burst(30, 20, 3);
    p.Fill([&](Vector2 q) { return Polygon(q, outer); }, Hex(0xD8361C));
    p.Fill([&](Vector2 q) { return Polygon(q, middle); }, Hex(0xFF8A1E));
    p.Fill([&](Vector2 q) { return Polygon(q, heart); }, Hex(0xFFD23F));
    p.Fill([&](Vector2 q) { return Circle(q, kMid, 13); }, Hex(0xFFF8D6));
}

// A four-pointed sparkle for flying debris; white, to be tinted.
void DrawSpark(SpritePainter& p) {
    const std::vector<Vector2> pts{{16, 0},  {19, 13}, {32, 16}, {19, 19},
                                   {16, 32}, {13, 19}, {0, 16},  {13, 13}};
    p.Fill([&](Vector2 q) { return Polygon(q, pts); }, kWhite);
    p.Fill([](Vector2 q) { return Circle(q, {16, 16}, 4); }, kWhite);
}

// A splinter of ice: a pale blue sliver with a white edge.
void DrawIceShard(SpritePainter& p) {
    const std::vector<Vector2> pts{{16, 1}, {28, 20}, {17, 31}, {5, 17}};
    p.Fill([&](Vector2 q) { return Polygon(q, pts); }, Hex(0xBDEBFF));
    const std::vector<Vector2> edge{{16, 1}, {20, 8}, {9, 18}, {5, 17}};
    p.Fill([&](Vector2 q) { return Polygon(q, edge); }, Hex(0xFFFFFF, 0.9f));
}

// A pointing hand: the index finger up, the other fingers folded over the palm, the thumb beside them and a
// cuff below. White with a dark outline, so it reads on the board, the tray and the background alike. The
// fingertip is at (46, 8) of the 112 by 144 design.
void DrawHandPointer(SpritePainter& p) {
    auto hand = [](Vector2 q) {
        float d = Capsule(q, {46, 20}, {46, 74}, 13);          // index finger
        d = Union(d, RoundedBox(q, {70, 100}, {34, 30}, 16));  // palm
        d = Union(d, Capsule(q, {62, 74}, {62, 86}, 11));      // folded fingers
        d = Union(d, Capsule(q, {80, 78}, {80, 88}, 11));
        d = Union(d, Capsule(q, {96, 82}, {96, 92}, 10));
        d = Union(d, Capsule(q, {40, 104}, {22, 80}, 11));  // thumb
        return d;
    };
    auto cuff = [](Vector2 q) { return RoundedBox(q, {72, 130}, {30, 9}, 4); };
    p.Fill([&](Vector2 q) { return Union(hand(q), cuff(q)) - 4.5f; }, Hex(0x1B1F3A));
    p.Fill(hand, kWhite);
    p.Fill(cuff, Hex(0x4FA3F7));
    // Creases between the folded fingers and a nail on the pointing one.
    for (const float x : {71.f, 88.f})
        p.Fill([x](Vector2 q) { return Capsule(q, {x, 74}, {x, 90}, 1.6f); }, Hex(0x9AA3C7));
    p.Fill([](Vector2 q) { return RoundedBox(q, {46, 18}, {6, 6}, 5); }, Hex(0xE6E9F5));
}

// A soft dark shade that keeps a praise word readable over a busy board; carries its own colour.
void DrawPraiseShade(SpritePainter& p) {
    p.Fill(
        [](Vector2 q) {
            return RoundedBox(q, {128, 48}, {126, 46}, 46);
        },
        [](Vector2 q) {
            const float dx = (q.x - 128) / 128, dy = (q.y - 48) / 48;
            const float r = std::sqrt(dx * dx + dy * dy);
            return Hex(0x0E1230, 0.5f * std::pow(Clamp01(1 - r), 0.7f));
        });
}

}  // namespace

void SpriteCatalogue::AddEffectSprites() {
    Add("drop_shadow", {64, 64}, 20, DrawDropShadow);
    Add("cleanup_glow", {64, 64}, 20, DrawCleanupGlow);
    Add("tutorial_target", {64, 64}, 20, DrawTutorialTarget);
    for (int variant = 0; variant < 3; ++variant) {
        Add("lightning_v" + std::to_string(variant), {48, 192}, 0,
            [variant](SpritePainter& p) { DrawLightning(p, variant, true); });
        Add("lightning_h" + std::to_string(variant), {192, 48}, 0,
            [variant](SpritePainter& p) { DrawLightning(p, variant, false); });
    }
    Add("explosion", {128, 128}, 0, DrawExplosion);
    Add("spark", {32, 32}, 0, DrawSpark);
    Add("ice_shard", {32, 32}, 0, DrawIceShard);
    Add("hand_pointer", {112, 144}, 0, DrawHandPointer);
    Add("praise_shade", {256, 96}, 0, DrawPraiseShade);
}

}  // namespace engine
