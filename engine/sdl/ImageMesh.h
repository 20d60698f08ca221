#pragma once
// The triangles of one image in its own rect space: a quad, a preserved-aspect quad or a partial fill
// (horizontal, vertical, radial 90/180/360). Nine slices are composed into the sprite's texture instead.
// Texture coordinates run 0..1 with v = 0 at the top, as in the sprite's pixels.
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"

namespace engine {

struct MeshVertex {
    Vector2 position;  // local rect space, y up
    Vector2 uv;
};

struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;
    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

struct ImageShape {
    Image::Type type = Image::Type::Simple;
    Image::FillMethod fillMethod = Image::FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;
    bool preserveAspect = false;
    Vector2 naturalSize{100, 100};

    static ImageShape Of(const Image& image, Vector2 naturalSize);
};

class ImageMesh {
public:
    // The part of `rect` the picture covers: all of it, or the centred fit of the natural aspect.
    static Rect CoveredRect(const ImageShape& shape, Rect rect);
    // Appends the image's triangles for `rect` (already the covered rect) to `out`.
    static void Build(const ImageShape& shape, Rect rect, Mesh& out);
    static void Quad(Rect rect, Rect uv, Mesh& out);

private:
    static void Radial(const ImageShape& shape, Rect rect, Mesh& out);
};

}  // namespace engine
