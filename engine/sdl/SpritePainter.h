#pragma once
// A tiny CPU rasteriser for procedural sprites: shapes are signed distance functions in design units (y down,
// origin top-left, as an artist's canvas), painted with one-pixel anti-aliasing and composited "over".
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Straight (not premultiplied) RGBA, 8 bits per channel, rows top to bottom, bytes in R, G, B, A order.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    Color At(int x, int y) const;
};

class SpritePainter {
public:
    // Signed distance from a point to the shape's edge, in design units; negative inside.
    using Shape = std::function<float(Vector2)>;
    using Paint = std::function<Color(Vector2)>;

    // A canvas of designWidth x designHeight units sampled at pixelsPerUnit.
    SpritePainter(float designWidth, float designHeight, float pixelsPerUnit);
    // The same canvas stretched to exactly pixelWidth x pixelHeight pixels.
    SpritePainter(float designWidth, float designHeight, int pixelWidth, int pixelHeight);
    // Only `rows` rows of that canvas from `firstRow` on: a large picture drawn band by band never holds
    // more than a band of working pixels.
    SpritePainter(float designWidth, float designHeight, int pixelWidth, int pixelHeight, int firstRow,
                  int rows);
    // ... and of those rows only the first `columns` columns (a picture whose rows are each one colour).
    SpritePainter(float designWidth, float designHeight, int pixelWidth, int pixelHeight, int firstRow, int rows,
                  int columns);

    void Fill(const Shape& shape, Color color);
    void Fill(const Shape& shape, const Paint& paint);
    // Cuts the shape out of everything painted so far.
    void Erase(const Shape& shape);

    PixelImage Finish() const;
    // The same pixels as Finish (of the painter's rows only), written straight into 32-bit ARGB8888 texels
    // (a texture's own format), rows `pitchPixels` apart.
    void FinishArgb(uint32_t* texels, int pitchPixels) const;
    int PixelWidth() const { return _w; }
    int PixelHeight() const { return _h; }
    int FirstRow() const { return _y0; }
    int Rows() const { return _rows; }

private:
    static constexpr int kTile = 8;  // pixels a side of the blocks a shape is first tested on

    // Calls apply(pixel, point, coverage) for every pixel the shape covers. The shapes' distances grow no
    // faster than the distance itself, so a block whose centre lies far enough inside or outside is wholly
    // covered or wholly missed, and is decided from that one sample.
    template <class F>
    void ForEachCovered(const Shape& shape, F&& apply);

    int _w, _h;
    int _y0, _rows;  // the band of rows painted
    int _columns;    // of each row, the columns painted
    float _ppuX, _ppuY;
    float _edgeScale;        // design units to pixels for the anti-aliasing ramp
    std::vector<float> _px;  // premultiplied RGBA floats of the band's rows
};

// Distance functions shared by the sprite drawings.
namespace sdf {
float Circle(Vector2 p, Vector2 centre, float radius);
float Ring(Vector2 p, Vector2 centre, float radius, float halfWidth);
float RoundedBox(Vector2 p, Vector2 centre, Vector2 halfSize, float radius);
// A box rotated by `degrees` around its centre.
float RotatedBox(Vector2 p, Vector2 centre, Vector2 halfSize, float radius, float degrees);
float Capsule(Vector2 p, Vector2 a, Vector2 b, float halfWidth);
float Polygon(Vector2 p, const std::vector<Vector2>& points);
// An arc of a ring from startDegrees sweeping sweepDegrees (clockwise on screen, y down), with round caps.
float Arc(Vector2 p, Vector2 centre, float radius, float halfWidth, float startDegrees, float sweepDegrees);
inline float Union(float a, float b) {
    return std::min(a, b);
}
inline float Subtract(float a, float cut) {
    return std::max(a, -cut);
}
inline float Intersect(float a, float b) {
    return std::max(a, b);
}
// A point on a circle at `degrees` (0 = right, 90 = down on screen).
Vector2 OnCircle(Vector2 centre, float radius, float degrees);
}  // namespace sdf

}  // namespace engine
