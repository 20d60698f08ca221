#include "engine/sdl/ImageMesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.f;

// A point of the rect given in normalised coordinates (0..1, t up) with its texture coordinate.
MeshVertex At(Rect rect, Vector2 n) {
    return {{rect.x + n.x * rect.width, rect.y + n.y * rect.height}, {n.x, 1 - n.y}};
}

// Where a ray from `c` (inside or on the unit square) at `degrees` leaves the square.
Vector2 RayToSquare(Vector2 c, float degrees) {
    const Vector2 d{std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (1 - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1 - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
    const Vector2 p = c + d * t;
    return {Clamp01(p.x), Clamp01(p.y)};
}

// Centre and counter-clockwise angle range [lo, lo + range] of a radial fill, in normalised rect space.
struct RadialFrame {
    Vector2 centre;
    float lo;
    float range;
};

RadialFrame FrameOf(Image::FillMethod method, int origin) {
    origin = std::clamp(origin, 0, 3);
    switch (method) {
        case Image::FillMethod::Radial90: {
            // Origins: bottom-left, top-left, top-right, bottom-right.
            static constexpr RadialFrame frames[] = {
                {{0, 0}, 0, 90}, {{0, 1}, 270, 90}, {{1, 1}, 180, 90}, {{1, 0}, 90, 90}};
            return frames[origin];
        }
        case Image::FillMethod::Radial180: {
            // Origins: bottom, left, top, right; the centre sits on that edge.
            static constexpr RadialFrame frames[] = {
                {{0.5f, 0}, 0, 180}, {{0, 0.5f}, -90, 180}, {{0.5f, 1}, 180, 180}, {{1, 0.5f}, 90, 180}};
            return frames[origin];
        }
        default: {
            // Origins: bottom, right, top, left; the fill starts pointing at that edge.
            static constexpr float starts[] = {-90, 0, 90, 180};
            return {{0.5f, 0.5f}, starts[origin], 360};
        }
    }
}

}  // namespace

ImageShape ImageShape::Of(const Image& image, Vector2 naturalSize) {
    ImageShape s;
    s.type = image.type;
    s.fillMethod = image.fillMethod;
    s.fillOrigin = image.fillOrigin;
    s.fillClockwise = image.fillClockwise;
    s.fillAmount = image.fillAmount;
    s.preserveAspect = image.preserveAspect;
    s.naturalSize = naturalSize;
    return s;
}

void ImageMesh::Quad(Rect rect, Rect uv, Mesh& out) {
    // Top-left, top-right, bottom-right, bottom-left, split along the top-left diagonal: the order in which
    // SDL's software renderer recognises an unrotated quad and copies it as a rectangle instead of
    // rasterising two triangles (several times faster).
    const int base = static_cast<int>(out.vertices.size());
    out.vertices.push_back({{rect.x, rect.yMax()}, {uv.x, uv.y}});
    out.vertices.push_back({{rect.xMax(), rect.yMax()}, {uv.xMax(), uv.y}});
    out.vertices.push_back({{rect.xMax(), rect.y}, {uv.xMax(), uv.yMax()}});
    out.vertices.push_back({{rect.x, rect.y}, {uv.x, uv.yMax()}});
    for (int i : {0, 1, 2, 0, 2, 3}) out.indices.push_back(base + i);
}

void ImageMesh::Radial(const ImageShape& shape, Rect rect, Mesh& out) {
    const RadialFrame f = FrameOf(shape.fillMethod, shape.fillOrigin);
    const float sweep = Clamp01(shape.fillAmount) * f.range;
    // Clockwise fills grow from the top of the counter-clockwise range downwards.
    const float lo = shape.fillClockwise ? f.lo + f.range - sweep : f.lo;
    const float hi = lo + sweep;

    std::vector<Vector2> rim{RayToSquare(f.centre, lo)};
    // Square corners strictly inside the swept range become polygon vertices, in sweep order.
    std::vector<std::pair<float, Vector2>> corners;
    for (Vector2 k : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
        const Vector2 d = k - f.centre;
        if (d.Magnitude() < 1e-6f) continue;
        float a = std::atan2(d.y, d.x) / kDegToRad;
        while (a < lo) a += 360;
        while (a >= lo + 360) a -= 360;
        if (a > lo && a < hi) corners.emplace_back(a, k);
    }
    std::sort(corners.begin(), corners.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& c : corners) rim.push_back(c.second);
    rim.push_back(RayToSquare(f.centre, hi));

    const int base = static_cast<int>(out.vertices.size());
    out.vertices.push_back(At(rect, f.centre));
    for (Vector2 p : rim) out.vertices.push_back(At(rect, p));
    for (int i = 0; i + 1 < static_cast<int>(rim.size()); ++i) {
        out.indices.push_back(base);
        out.indices.push_back(base + 1 + i);
        out.indices.push_back(base + 2 + i);
    }
}

Rect ImageMesh::CoveredRect(const ImageShape& shape, Rect rect) {
    if (!shape.preserveAspect || shape.naturalSize.x <= 0 || shape.naturalSize.y <= 0) return rect;
    const float s = std::min(rect.width / shape.naturalSize.x, rect.height / shape.naturalSize.y);
    const Vector2 size = shape.naturalSize * s;
    return {rect.x + (rect.width - size.x) / 2, rect.y + (rect.height - size.y) / 2, size.x, size.y};
}

void ImageMesh::Build(const ImageShape& shape, Rect rect, Mesh& out) {
    if (rect.width <= 0 || rect.height <= 0) return;
    if (shape.type != Image::Type::Filled) {
        Quad(rect, {0, 0, 1, 1}, out);
        return;
    }
    const float amount = Clamp01(shape.fillAmount);
    if (amount <= 0) return;
    switch (shape.fillMethod) {
        case Image::FillMethod::Horizontal: {
            const float from = shape.fillOrigin == 1 ? 1 - amount : 0;
            Quad({rect.x + from * rect.width, rect.y, amount * rect.width, rect.height}, {from, 0, amount, 1},
                 out);
            return;
        }
        case Image::FillMethod::Vertical: {
            const float from = shape.fillOrigin == 1 ? 1 - amount : 0;  // in t (up); v is flipped
            Quad({rect.x, rect.y + from * rect.height, rect.width, amount * rect.height},
                 {0, 1 - from - amount, 1, amount}, out);
            return;
        }
        default:
            if (amount >= 1) {
                Quad(rect, {0, 0, 1, 1}, out);
            } else {
                Radial(shape, rect, out);
            }
            return;
    }
}

}  // namespace engine
