/*
 * Paints distance-function shapes into a float canvas and converts the result to 8-bit pixels. The
 * constructors funnel into the last one, which fixes the band, the scales and a transparent
 * buffer. Fill and Erase hand a small per-pixel blend to ForEachCovered, which works out coverage
 * block by block. Colours stay premultiplied in _px between calls, so call order is paint order,
 * and Finish or FinishArgb divides the alpha out again without changing the canvas. The sdf
 * functions supply distances for the shapes.
 */
#include "engine/sdl/SpritePainter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;
float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
}  // namespace

Color PixelImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    // The cast comes before the multiplication so that the index of a large image is not computed
    // in int.
    const size_t i = (static_cast<size_t>(y) * width + x) * 4;
    return Color::FromBytes(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]);
}

// The scale is derived again from the rounded size: 10 units at 1.25 pixels each round to 13
// pixels, so the canvas really uses 1.3.
SpritePainter::SpritePainter(float designWidth, float designHeight, float pixelsPerUnit)
    : SpritePainter(designWidth, designHeight, static_cast<int>(std::lround(designWidth * pixelsPerUnit)),
                    static_cast<int>(std::lround(designHeight * pixelsPerUnit))) {}

SpritePainter::SpritePainter(float designWidth, float designHeight, int pixelWidth, int pixelHeight)
    : SpritePainter(designWidth, designHeight, pixelWidth, pixelHeight, 0, std::max(1, pixelHeight)) {}

SpritePainter::SpritePainter(float designWidth, float designHeight, int pixelWidth, int pixelHeight,
                             int firstRow, int rows)
    : SpritePainter(designWidth, designHeight, pixelWidth, pixelHeight, firstRow, rows, pixelWidth) {}

SpritePainter::SpritePainter(float designWidth, float designHeight, int pixelWidth, int pixelHeight,
                             int firstRow, int rows, int columns)
    : _w(std::max(1, pixelWidth)),
      _h(std::max(1, pixelHeight)),
      _y0(std::clamp(firstRow, 0, _h - 1)),
      _rows(std::clamp(rows, 1, _h - _y0)),
      _columns(std::clamp(columns, 1, _w)),
      _ppuX(designWidth > 0 ? _w / designWidth : 1.f),
      _ppuY(designHeight > 0 ? _h / designHeight : 1.f),
      _edgeScale(std::sqrt(_ppuX * _ppuY)),
      _px(static_cast<size_t>(_columns) * _rows * 4, 0.f) {}

template <class F>
void SpritePainter::ForEachCovered(const Shape& shape, F&& apply) {
    const float ramp = 0.5f / _edgeScale;  // half the anti-aliasing ramp, in design units
    const int end = _y0 + _rows;
    for (int ty = _y0; ty < end; ty += kTile) {
        const int th = std::min(kTile, end - ty);
        for (int tx = 0; tx < _columns; tx += kTile) {
            const int tw = std::min(kTile, _columns - tx);
            // The pixel centres of the block lie within `reach` design units of its centre.
            const Vector2 centre{(tx + tw * 0.5f) / _ppuX, (ty + th * 0.5f) / _ppuY};
            // Half the diagonal between the outermost pixel centres, with slack for float
            // rounding. A full block at 2 pixels per unit has a reach of about 2.48 and a ramp of
            // 0.25, so it is skipped once its centre is about 2.73 units outside.
            const float reach = std::hypot((tw - 1) * 0.5f / _ppuX, (th - 1) * 0.5f / _ppuY) * 1.001f;
            const float d = shape(centre);
            if (d >= reach + ramp) continue;  // wholly outside
            const bool inside = d <= -reach - ramp;
            for (int y = ty; y < ty + th; ++y) {
                // Storage rows count from the band's top, while the sampled point uses the canvas
                // row, so separately painted bands line up.
                float* row = &_px[(static_cast<size_t>(y - _y0) * _columns) * 4];
                for (int x = tx; x < tx + tw; ++x) {
                    const Vector2 p{(x + 0.5f) / _ppuX, (y + 0.5f) / _ppuY};
                    // Distance in pixels decides the edge coverage: a one-pixel ramp centred on the edge.
                    const float coverage = inside ? 1.f : Clamp01(0.5f - shape(p) * _edgeScale);
                    if (coverage > 0) apply(row + static_cast<size_t>(x) * 4, p, coverage);
                }
            }
        }
    }
}

void SpritePainter::Fill(const Shape& shape, Color color) {
    const float alpha = Clamp01(color.a);
    ForEachCovered(shape, [&](float* px, Vector2, float coverage) {
        const float a = alpha * coverage;
        // The new colour is multiplied by its alpha here; the stored one already is, so it is only
        // faded by 1 - a.
        px[0] = color.r * a + px[0] * (1 - a);
        px[1] = color.g * a + px[1] * (1 - a);
        px[2] = color.b * a + px[2] * (1 - a);
        px[3] = a + px[3] * (1 - a);
    });
}

void SpritePainter::Fill(const Shape& shape, const Paint& paint) {
    ForEachCovered(shape, [&](float* px, Vector2 p, float coverage) {
        // Runs once for each covered pixel, at its centre in design units, so the paint's alpha
        // can vary and is clamped here.
        const Color c = paint(p);
        const float a = Clamp01(c.a) * coverage;
        px[0] = c.r * a + px[0] * (1 - a);
        px[1] = c.g * a + px[1] * (1 - a);
        px[2] = c.b * a + px[2] * (1 - a);
        px[3] = a + px[3] * (1 - a);
    });
}

void SpritePainter::Erase(const Shape& shape) {
    ForEachCovered(shape, [](float* px, Vector2, float coverage) {
        // Scaling all four channels alike keeps the colour premultiplied: a half-erased pixel
        // loses alpha but not its hue.
        for (int i = 0; i < 4; ++i) px[i] *= 1 - coverage;
    });
}

PixelImage SpritePainter::Finish() const {
    PixelImage img;
    img.width = _columns;
    img.height = _rows;
    img.rgba.resize(_px.size());
    // Adding 0.5 makes the truncating cast round to nearest, and clamping first keeps the result
    // within 0 to 255.
    auto toByte = [](float v) { return static_cast<uint8_t>(Clamp01(v) * 255.f + 0.5f); };
    for (size_t i = 0; i < _px.size(); i += 4) {
        const float a = _px[i + 3];
        // Fully transparent pixels keep a white colour so that filtering at edges never darkens a tint.
        const float inv = a > 1e-5f ? 1.f / a : 0.f;
        img.rgba[i] = a > 1e-5f ? toByte(_px[i] * inv) : 255;
        img.rgba[i + 1] = a > 1e-5f ? toByte(_px[i + 1] * inv) : 255;
        img.rgba[i + 2] = a > 1e-5f ? toByte(_px[i + 2] * inv) : 255;
        img.rgba[i + 3] = toByte(a);
    }
    return img;
}

// The pitch counts texels, not bytes. When it exceeds the painted columns, the rest of each row is
// left untouched.
void SpritePainter::FinishArgb(uint32_t* texels, int pitchPixels) const {
    // Rounding by hand: lround costs more than the rest of the conversion.
    auto toByte = [](float v) { return static_cast<uint32_t>(Clamp01(v) * 255.f + 0.5f); };
    for (int y = 0; y < _rows; ++y) {
        const float* px = &_px[static_cast<size_t>(y) * _columns * 4];
        uint32_t* out = texels + static_cast<size_t>(y) * pitchPixels;
        for (int x = 0; x < _columns; ++x, px += 4) {
            const float a = px[3];
            // As in Finish: transparent texels stay white so that filtering never darkens a tint.
            if (a <= 1e-5f) {
                out[x] = 0x00FFFFFFu;
                continue;
            }
            const float inv = 1.f / a;
            // toByte returns uint32_t here because shifting 255 left by 24 would overflow an int.
            out[x] = toByte(a) << 24 | toByte(px[0] * inv) << 16 | toByte(px[1] * inv) << 8 | toByte(px[2] * inv);
        }
    }
}

namespace sdf {

float Circle(Vector2 p, Vector2 centre, float radius) {
    return (p - centre).Magnitude() - radius;
}

float Ring(Vector2 p, Vector2 centre, float radius, float halfWidth) {
    // Folds the distance around the centre line: radius 10 and halfWidth 2 cover 8 to 12 from the
    // centre, and a point at 13 gives 1.
    return std::fabs((p - centre).Magnitude() - radius) - halfWidth;
}

float RoundedBox(Vector2 p, Vector2 centre, Vector2 halfSize, float radius) {
    // Capped at the shorter half side, where the box becomes a pill or a circle.
    radius = std::min({radius, halfSize.x, halfSize.y});
    const Vector2 q{std::fabs(p.x - centre.x) - halfSize.x + radius,
                    std::fabs(p.y - centre.y) - halfSize.y + radius};
    const Vector2 outside{std::max(q.x, 0.f), std::max(q.y, 0.f)};
    // Measures to a box shrunk by the radius, then grows it back, which rounds the corners. The
    // first term acts outside the shrunk box, the second inside. For half size 10 x 5 and radius
    // 2, a point 13 to the right has q = (5, -3) and gives 5 + 0 - 2 = 3.
    return outside.Magnitude() + std::min(std::max(q.x, q.y), 0.f) - radius;
}

float RotatedBox(Vector2 p, Vector2 centre, Vector2 halfSize, float radius, float degrees) {
    // The point is turned backwards instead of the box forwards, hence the minus sign.
    const float rad = -degrees * kPi / 180.f;
    const Vector2 d = p - centre;
    const Vector2 r{d.x * std::cos(rad) - d.y * std::sin(rad), d.x * std::sin(rad) + d.y * std::cos(rad)};
    return RoundedBox(r, {}, halfSize, radius);
}

float Capsule(Vector2 p, Vector2 a, Vector2 b, float halfWidth) {
    const Vector2 pa = p - a, ba = b - a;
    const float len2 = Dot(ba, ba);
    // Position of the nearest point along the segment, held between its ends. When both ends
    // coincide it stays 0 and the shape is a circle around a.
    const float h = len2 > 0 ? Clamp01(Dot(pa, ba) / len2) : 0.f;
    return (pa - ba * h).Magnitude() - halfWidth;
}

float Polygon(Vector2 p, const std::vector<Vector2>& v) {
    // Too few points enclose nothing, so the huge distance leaves every block uncovered.
    if (v.size() < 3) return 1e9f;
    // Kept squared through the loop, so one square root at the end is enough.
    float d = Dot(p - v[0], p - v[0]);
    float s = 1;
    // j trails i and starts at the last point, which closes the outline without repeating the
    // first.
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const Vector2 e = v[j] - v[i];
        const Vector2 w = p - v[i];
        const Vector2 b = w - e * Clamp01(Dot(w, e) / Dot(e, e));
        d = std::min(d, Dot(b, b));
        const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        // Flips the sign at each edge crossed by a horizontal ray from p, so an odd count means
        // inside, whichever way the points wind. The uneven >= and < count a shared corner for one
        // edge only.
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

Vector2 OnCircle(Vector2 centre, float radius, float degrees) {
    const float rad = degrees * kPi / 180.f;
    return {centre.x + radius * std::cos(rad), centre.y + radius * std::sin(rad)};
}

float Arc(Vector2 p, Vector2 centre, float radius, float halfWidth, float startDegrees, float sweepDegrees) {
    const Vector2 d = p - centre;
    float angle = std::atan2(d.y, d.x) * 180.f / kPi - startDegrees;
    angle = std::fmod(angle, 360.f);
    // fmod keeps the sign, so negative angles are brought into 0 to 360. With start 350 and sweep
    // 40, a point at 10 degrees gives -340, then 20, and lies within the arc.
    if (angle < 0) angle += 360.f;
    if (angle <= sweepDegrees) return std::fabs(d.Magnitude() - radius) - halfWidth;
    const Vector2 a = OnCircle(centre, radius, startDegrees);
    const Vector2 b = OnCircle(centre, radius, startDegrees + sweepDegrees);
    // Beyond the sweep the nearer end point decides, which makes the caps round.
    return std::min((p - a).Magnitude(), (p - b).Magnitude()) - halfWidth;
}

}  // namespace sdf

}  // namespace engine
