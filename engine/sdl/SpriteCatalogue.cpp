/*
 * Draws named sprites from code as layered shapes. A drawing function works in the sprite's own
 * design units, with y growing downwards, and later fills cover earlier ones. Its shapes are
 * signed distances, negative inside: subtracting a number grows a shape and adding one shrinks it.
 * The constructor registers the drawings under their names; the Rasterise methods then look one
 * up, set a SpritePainter to the wanted pixel size and run the drawing on it. The list does not
 * change after construction, so pointers to its entries stay valid while the catalogue lives.
 */
#include "engine/sdl/SpriteCatalogue.h"

#include <cmath>

#include "engine/render/SpriteCatalog.h"
#include "engine/util/Log.h"

namespace engine {

namespace {

using sdf::Arc;
using sdf::Capsule;
using sdf::Circle;
using sdf::Intersect;
using sdf::OnCircle;
using sdf::Polygon;
using sdf::RotatedBox;
using sdf::RoundedBox;
using sdf::Subtract;
using sdf::Union;

constexpr Color kWhite{1, 1, 1, 1};
constexpr Vector2 kIcon{128, 128};
constexpr Vector2 kMid{64, 64};

// Splits 0xRRGGBB into bytes: 0xFFC93C gives 255, 201 and 60.
Color Hex(uint32_t rgb, float alpha = 1) {
    return Color::FromBytes((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF).WithAlpha(alpha);
}

// Ten points, 36 degrees apart, alternate between the two radii. The first is an outer one at -90
// degrees, so a tip points straight up: centre (64, 68) with outer 58 puts it at (64, 10).
std::vector<Vector2> StarPoints(Vector2 centre, float outer, float inner) {
    std::vector<Vector2> pts;
    for (int i = 0; i < 10; ++i) pts.push_back(OnCircle(centre, i % 2 ? inner : outer, -90.f + i * 36.f));
    return pts;
}

// An arrow head at the clockwise end of an arc, pointing along it.
std::vector<Vector2> ArrowHead(Vector2 centre, float radius, float atDegrees, float halfBase, float length) {
    const float rad = atDegrees * 3.14159265f / 180.f;
    const Vector2 radial{std::cos(rad), std::sin(rad)};
    // The radial turned a quarter turn towards growing angles, clockwise on screen as y grows
    // downwards: at 0 degrees it points down.
    const Vector2 tangent{-radial.y, radial.x};
    const Vector2 end = OnCircle(centre, radius, atDegrees);
    return {end + radial * halfBase, end + tangent * length, end - radial * halfBase};
}

// The corner radius of 16 stays within the nine-slice border of 20 given at registration, so
// stretching leaves the corners' shape alone.
void DrawRoundedSquare(SpritePainter& p) {
    p.Fill([](Vector2 q) { return RoundedBox(q, {32, 32}, {32, 32}, 16); }, kWhite);
}

void DrawCoin(SpritePainter& p) {
    p.Fill([](Vector2 q) { return Circle(q, kMid, 60); }, Hex(0xD08A12));
    p.Fill([](Vector2 q) { return Circle(q, kMid, 51); }, Hex(0xFFC93C));
    p.Fill([](Vector2 q) { return sdf::Ring(q, kMid, 43, 2.5f); }, Hex(0xE8A520));
    const auto star = StarPoints({64, 66}, 26, 12);
    p.Fill([&](Vector2 q) { return Polygon(q, star) - 1.5f; }, Hex(0xE8A520));
    p.Fill([](Vector2 q) { return Arc(q, kMid, 51, 3.5f, 195, 60); }, Hex(0xFFFFFF, 0.55f));
}

void DrawStar(SpritePainter& p) {
    const auto outer = StarPoints({64, 68}, 58, 27);
    p.Fill([&](Vector2 q) { return Polygon(q, outer) - 3; }, Hex(0xE0960C));
    // The same star grown by 3 above and shrunk by 5 here leaves an outline 8 units wide.
    p.Fill([&](Vector2 q) { return Polygon(q, outer) + 5; }, Hex(0xFFD447));
    const auto shine = StarPoints({64, 68}, 30, 14);
    // Keeps only the part above y = 58, as q.y - 58 is negative there.
    p.Fill([&](Vector2 q) { return Intersect(Polygon(q, shine), q.y - 58); }, Hex(0xFFF1A6, 0.8f));
}

void DrawGear(SpritePainter& p) {
    p.Fill(
        [](Vector2 q) {
            float d = Circle(q, kMid, 38);
            for (int k = 0; k < 8; ++k) {
                d = Union(d, RotatedBox(q, OnCircle(kMid, 46, k * 45.f), {11, 10}, 3, k * 45.f));
            }
            // The hole is cut after the teeth are joined. They reach from 35 to 57 units out, so
            // they overlap the disc of radius 38 and leave no gap.
            return Subtract(d, Circle(q, kMid, 16));
        },
        kWhite);
}

void DrawPause(SpritePainter& p) {
    p.Fill(
        [](Vector2 q) {
            return Union(RoundedBox(q, {42, 64}, {13, 42}, 6), RoundedBox(q, {86, 64}, {13, 42}, 6));
        },
        kWhite);
}

void DrawPlay(SpritePainter& p) {
    const std::vector<Vector2> tri{{42, 30}, {100, 64}, {42, 98}};
    p.Fill([&](Vector2 q) { return Polygon(q, tri) - 7; }, kWhite);
}

void DrawLock(SpritePainter& p) {
    p.Fill(
        [](Vector2 q) {
            // The upper half circle ends at (40, 50) and (88, 50), where the two straight legs
            // take over and run down past 66, below the body's top edge at 56.
            const float shackle =
                Union(Arc(q, {64, 50}, 24, 8, 180, 180),
                      Union(Capsule(q, {40, 50}, {40, 66}, 8), Capsule(q, {88, 50}, {88, 66}, 8)));
            return Union(shackle, RoundedBox(q, {64, 86}, {42, 30}, 10));
        },
        kWhite);
    // Has to follow the fill, because it cuts the keyhole out of what is already painted.
    p.Erase([](Vector2 q) { return Union(Circle(q, {64, 80}, 9), Capsule(q, {64, 80}, {64, 98}, 4.5f)); });
}

void DrawRefresh(SpritePainter& p) {
    for (float start : {-70.f, 110.f}) {
        p.Fill([start](Vector2 q) { return Arc(q, kMid, 38, 8, start, 120); }, kWhite);
        const auto head = ArrowHead(kMid, 38, start + 120, 19, 24);
        p.Fill([&](Vector2 q) { return Polygon(q, head) - 1; }, kWhite);
    }
}

void DrawRotate(SpritePainter& p) {
    p.Fill([](Vector2 q) { return Arc(q, kMid, 38, 8, 140, 250); }, kWhite);
    // 390 is the arc's start plus its sweep, 140 + 250; change them together or the head leaves
    // the arc's end.
    const auto head = ArrowHead(kMid, 38, 390, 20, 26);
    p.Fill([&](Vector2 q) { return Polygon(q, head) - 1; }, kWhite);
}

void DrawClose(SpritePainter& p) {
    p.Fill(
        [](Vector2 q) {
            return Union(Capsule(q, {34, 34}, {94, 94}, 11), Capsule(q, {94, 34}, {34, 94}, 11));
        },
        kWhite);
}

void DrawCheck(SpritePainter& p) {
    p.Fill(
        [](Vector2 q) {
            return Union(Capsule(q, {28, 66}, {54, 92}, 11), Capsule(q, {54, 92}, {102, 38}, 11));
        },
        kWhite);
}

void DrawPlus(SpritePainter& p) {
    p.Fill(
        [](Vector2 q) {
            return Union(Capsule(q, {64, 26}, {64, 102}, 11), Capsule(q, {26, 64}, {102, 64}, 11));
        },
        kWhite);
}

void DrawChevron(SpritePainter& p, bool left) {
    const float tip = left ? 42.f : 86.f, back = left ? 80.f : 48.f;
    p.Fill(
        [=](Vector2 q) {
            return Union(Capsule(q, {back, 26}, {tip, 64}, 11), Capsule(q, {tip, 64}, {back, 102}, 11));
        },
        kWhite);
}

void DrawMagnet(SpritePainter& p) {
    auto body = [](Vector2 q) {
        const float legs = Union(RoundedBox(q, {32, 40}, {15, 24}, 2), RoundedBox(q, {96, 40}, {15, 24}, 2));
        // The lower half of a ring whose radius of 32 meets the leg centres at x = 32 and 96; the
        // cut at y = 62 trims whatever the arc's ends show above it.
        return Union(legs, Intersect(Arc(q, {64, 62}, 32, 15, 0, 180), 62 - q.y));
    };
    p.Fill(body, Hex(0xE53935));
    p.Fill([&](Vector2 q) { return Intersect(body(q), q.y - 34); }, Hex(0xE6E6E6));
    p.Fill([](Vector2 q) { return Arc(q, {64, 62}, 38, 3, 20, 60); }, Hex(0xFFFFFF, 0.35f));
}

void DrawBomb(SpritePainter& p) {
    // The neck comes before the ball, which then covers its lower end.
    p.Fill([](Vector2 q) { return RotatedBox(q, {86, 40}, {11, 9}, 2, -45); }, Hex(0x5A5A66));
    p.Fill([](Vector2 q) { return Capsule(q, {90, 34}, {102, 20}, 3.5f); }, Hex(0xA87438));
    p.Fill([](Vector2 q) { return Circle(q, {58, 76}, 44); }, Hex(0x2E2E38));
    p.Fill([](Vector2 q) { return Circle(q, {42, 60}, 11); }, Hex(0xFFFFFF, 0.35f));
    const auto spark = StarPoints({106, 16}, 14, 6);
    p.Fill([&](Vector2 q) { return Polygon(q, spark); }, Hex(0xFFA000));
    p.Fill([](Vector2 q) { return Circle(q, {106, 16}, 4); }, Hex(0xFFF59D));
}

void DrawIce(SpritePainter& p) {
    auto box = [](Vector2 q) { return RoundedBox(q, kMid, {58, 58}, 14); };
    p.Fill(box, Color(0.72f, 0.90f, 1.f, 0.92f));
    p.Fill([](Vector2 q) { return RoundedBox(q, kMid, {46, 46}, 10); }, Color(0.56f, 0.82f, 0.98f, 0.9f));
    p.Fill(
        [&](Vector2 q) {
            return Intersect(box(q), Capsule(q, {28, 62}, {62, 28}, 6));
        },
        Hex(0xFFFFFF, 0.85f));
    p.Fill(
        [&](Vector2 q) {
            return Intersect(box(q), Capsule(q, {30, 88}, {88, 30}, 3));
        },
        Hex(0xFFFFFF, 0.7f));
}

void DrawCube(SpritePainter& p) {
    // A bevelled block: a tint colours it, the light top edge and dark bottom edge give it depth.
    auto box = [](Vector2 q) { return RoundedBox(q, {32, 32}, {31, 31}, 7); };
    p.Fill(box, Color(0.72f, 0.72f, 0.72f));
    // The face spans y 2 to 56 over a base from 1 to 63, so 7 units of dark base show at the
    // bottom and 1 at the top. The next layer, 8 to 54, leaves 6 units of white above and 2 below.
    p.Fill([](Vector2 q) { return RoundedBox(q, {32, 29}, {28, 27}, 6); }, Color(1, 1, 1));
    p.Fill([](Vector2 q) { return RoundedBox(q, {32, 31}, {24, 23}, 5); }, Color(0.9f, 0.9f, 0.9f));
    p.Fill([](Vector2 q) { return Capsule(q, {14, 12}, {30, 12}, 2.5f); }, Color(1, 1, 1, 0.9f));
}

}  // namespace

const SpriteCatalogue& SpriteCatalogue::Shared() {
    static const SpriteCatalogue catalogue;
    return catalogue;
}

// Names must be unique: Find returns the first match, so a second entry under the same name would
// never be drawn.
void SpriteCatalogue::Add(std::string name, Vector2 size, float border, Drawing draw, bool rowsAlike) {
    _entries.push_back({std::move(name), {size, border, rowsAlike}, std::move(draw)});
}

SpriteCatalogue::SpriteCatalogue() {
    constexpr bool kRowsAlike = true;
    // A constant distance of -1 counts every point as inside, so the whole area is filled.
    Add(
        "white", {8, 8}, 0, [](SpritePainter& p) { p.Fill([](Vector2) { return -1.f; }, kWhite); }, kRowsAlike);
    // This entry has to exist: kFallback names it, and lookups for unknown names rely on finding
    // it.
    Add("rounded_square", {64, 64}, 20, DrawRoundedSquare);
    Add("rounded_square_outline", {64, 64}, 20, [](SpritePainter& p) {
        // The absolute distance turns the box into a band 3 units either side of its edge, so the
        // outer side lies at 29 + 3 = 32, the sprite's own edge.
        p.Fill([](Vector2 q) { return std::fabs(RoundedBox(q, {32, 32}, {29, 29}, 14)) - 3; }, kWhite);
    });
    Add("cube", {64, 64}, 0, DrawCube);
    Add("circle", {64, 64}, 0, [](SpritePainter& p) {
        p.Fill([](Vector2 q) { return Circle(q, {32, 32}, 31); }, kWhite);
    });
    Add("ring", {64, 64}, 0, [](SpritePainter& p) {
        p.Fill([](Vector2 q) { return sdf::Ring(q, {32, 32}, 28, 3.5f); }, kWhite);
    });
    Add(
        "gradient_vertical", {16, 64}, 0,
        [](SpritePainter& p) {
            p.Fill([](Vector2) { return -1.f; },
                   [](Vector2 q) {
                       return Color::Lerp(kWhite, {0.6f, 0.6f, 0.6f}, q.y / 64);
                   });
        },
        kRowsAlike);
    // Not marked as having rows alike, since the colour changes along each row.
    Add("gradient_horizontal", {64, 16}, 0, [](SpritePainter& p) {
        p.Fill([](Vector2) { return -1.f; },
               [](Vector2 q) {
                   return Color::Lerp(kWhite, {0.6f, 0.6f, 0.6f}, q.x / 64);
               });
    });
    Add(
        "fade_vertical", {16, 64}, 0,
        [](SpritePainter& p) {
            p.Fill([](Vector2) { return -1.f; }, [](Vector2 q) { return kWhite.WithAlpha(q.y / 64); });
        },
        kRowsAlike);
    Add("glow", {64, 64}, 0, [](SpritePainter& p) {
        p.Fill(
            [](Vector2 q) {
                return Circle(q, {32, 32}, 32);
            },
            [](Vector2 q) {
                // The square makes the light fall off quickly: halfway out, at 16 units, alpha is
                // 0.25. The clamp holds it at 0 past 32.
                return kWhite.WithAlpha(std::pow(1 - Clamp01((q - Vector2{32, 32}).Magnitude() / 32), 2.f));
            });
    });
    Add("coin", kIcon, 0, DrawCoin);
    Add("star", kIcon, 0, DrawStar);
    Add("gear", kIcon, 0, DrawGear);
    Add("pause", kIcon, 0, DrawPause);
    Add("play", kIcon, 0, DrawPlay);
    Add("lock", kIcon, 0, DrawLock);
    Add("refresh", kIcon, 0, DrawRefresh);
    Add("rotate", kIcon, 0, DrawRotate);
    Add("close", kIcon, 0, DrawClose);
    Add("check", kIcon, 0, DrawCheck);
    Add("plus", kIcon, 0, DrawPlus);
    Add("arrow_left", kIcon, 0, [](SpritePainter& p) { DrawChevron(p, true); });
    Add("arrow_right", kIcon, 0, [](SpritePainter& p) { DrawChevron(p, false); });
    Add("magnet", kIcon, 0, DrawMagnet);
    Add("bomb", kIcon, 0, DrawBomb);
    Add("ice", kIcon, 0, DrawIce);
    AddEffectSprites();
}

const SpriteCatalogue::Entry* SpriteCatalogue::Find(std::string_view name) const {
    for (const Entry& e : _entries) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

// Falls back without logging, unlike FindOrFallback; NaturalSize instead reports an unknown name
// as empty.
SpriteInfo SpriteCatalogue::Info(std::string_view name) const {
    const Entry* e = Find(name);
    return e ? e->info : Find(kFallback)->info;
}

std::optional<Vector2> SpriteCatalogue::NaturalSize(std::string_view name) const {
    const Entry* e = Find(name);
    if (!e) return std::nullopt;
    return e->info.naturalSize;
}

const SpriteCatalogue::Entry& SpriteCatalogue::FindOrFallback(std::string_view name) const {
    if (const Entry* e = Find(name)) return *e;
    // Keyed by name, so each unknown sprite is reported once rather than on every draw.
    Log::WarningOnce("sprite:" + std::string(name),
                     "No drawing for sprite '" + std::string(name) + "': drawing a plain rounded square");
    return *Find(kFallback);
}

PixelImage SpriteCatalogue::Rasterise(std::string_view name, float pixelsPerUnit) const {
    const Entry& e = FindOrFallback(name);
    SpritePainter painter(e.info.naturalSize.x, e.info.naturalSize.y, pixelsPerUnit);
    e.draw(painter);
    return painter.Finish();
}

PixelImage SpriteCatalogue::Rasterise(std::string_view name, int width, int height) const {
    const Entry& e = FindOrFallback(name);
    SpritePainter painter(e.info.naturalSize.x, e.info.naturalSize.y, width, height);
    e.draw(painter);
    return painter.Finish();
}

void SpriteCatalogue::RasteriseRows(std::string_view name, int width, int height, int firstRow, int rows,
                                    uint32_t* argb, int pitchPixels, int columns) const {
    const Entry& e = FindOrFallback(name);
    // The band is painted with the full width and height, so that bands share one scale and
    // neighbouring ones join; callers must pass the same size for all bands of a picture.
    SpritePainter painter(e.info.naturalSize.x, e.info.naturalSize.y, width, height, firstRow, rows,
                          columns > 0 ? columns : width);
    e.draw(painter);
    painter.FinishArgb(argb, pitchPixels);
}

void SpriteCatalogue::RegisterNativeSizes(SpriteCatalog& sizes) const {
    for (const Entry& e : _entries) sizes.SetNativeSize(e.name, e.info.naturalSize);
}

std::vector<std::string> SpriteCatalogue::Names() const {
    std::vector<std::string> names;
    for (const Entry& e : _entries) names.push_back(e.name);
    return names;
}

}  // namespace engine
