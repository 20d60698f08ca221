/*
 * Render fits the letterbox to the output, paints background and bars, then walks the items in
 * canvas order. DrawImage and DrawText turn an item into small meshes and pass them to Push, which
 * transforms the vertices and gathers them in a batch. Flush submits that batch whenever the
 * texture or blend mode changes and once at the end of the frame, so drawing order is kept while
 * neighbours that share both go out in one call. The mesh, quad and order buffers are members
 * reused from item to item, so each user clears or refills them first.
 */
#include "engine/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include <SDL_image.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/Log.h"

namespace engine {

namespace {

SDL_Color ToSdl(Color c) {
    // Clamps, then rounds to the nearest step: 0.5 becomes 127.5 and so 128.
    auto b = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

float ScaleOf(const Matrix2D& m) {
    // The square root of the area factor, which rotation and mirroring leave alone. A uniform
    // scale of 2 gives 2; stretching by 2 one way and 0.5 the other gives 1.
    return std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
}

// Software renderers get colours baked into textures (their modulated copies are slow).
bool IsSoftware(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

// The text and sprite caches hold the raw renderer pointer. They are declared after _renderer, so
// they are built after it and destroyed before it; the surface, declared first, goes last.
// Reordering those members would break this.
SdlRenderer::SdlRenderer(RendererPtr renderer, SurfacePtr surface)
    : _surface(std::move(surface)),
      _renderer(std::move(renderer)),
      _text(_renderer.get(), _fonts, IsSoftware(_renderer.get())),
      _sprites(_renderer.get(), SpriteCatalogue::Shared(), IsSoftware(_renderer.get())) {
    SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_BLEND);
    _letterbox = CurrentLetterbox();
}

SdlRenderer::~SdlRenderer() = default;

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window) {
    // SDL reads this hint when a texture is created, so it is set before the renderer and its
    // caches make one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // No vsync: the app paces frames itself at the game's frame rate.
    RendererPtr r(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED));
    if (!r) r.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    if (!r) {
        Log::Error("Cannot create a renderer for the window: {}", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(r), nullptr));
}

std::unique_ptr<SdlRenderer> SdlRenderer::Offscreen(int width, int height) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Sizes below 1 are raised to 1, so a zero or negative request still gives a surface.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                      SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        Log::Error("Cannot create an offscreen surface: {}", SDL_GetError());
        return nullptr;
    }
    RendererPtr r(SDL_CreateSoftwareRenderer(surface.get()));
    if (!r) {
        Log::Error("Cannot create the offscreen renderer: {}", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(r), std::move(surface)));
}

Letterbox SdlRenderer::CurrentLetterbox() const {
    // Once a frame is drawn its own mapping is returned, even if the output has changed size
    // since; the next Render refits it. The constructor calls this at frame 0 and so gets a fresh
    // fit.
    if (_frame > 0) return _letterbox;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer.get(), &w, &h);
    return Letterbox::Fit(w, h, Canvas::kReferenceSize);
}

void SdlRenderer::Render(const DrawList& list) {
    ++_frame;
    _textLanguage = list.textLanguage;
    SDL_Renderer* r = _renderer.get();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    _letterbox = Letterbox::Fit(w, h, Canvas::kReferenceSize);

    // The canvas colour everywhere, then black bars over the rest: both plain fills, the cheapest there are.
    SDL_RenderSetClipRect(r, nullptr);
    const SDL_Color clear = ToSdl(list.clearColor.WithAlpha(1));
    SDL_SetRenderDrawColor(r, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(r);
    const PixelRect vp = _letterbox.Viewport();
    // Left, right, top and bottom. With an output 1200 wide and a viewport at x 60 that is 1080
    // wide, each side bar is 60 wide. A viewport as tall as the output leaves the other two with
    // height 0, and the loop skips them. The previous frame's clip had to be lifted above, or
    // these fills would be cut off.
    const SDL_Rect bars[4] = {{0, 0, vp.x, h},
                              {vp.x + vp.w, 0, w - vp.x - vp.w, h},
                              {0, 0, w, vp.y},
                              {0, vp.y + vp.h, w, h - vp.y - vp.h}};
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    for (const SDL_Rect& bar : bars) {
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(r, &bar);
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    const SDL_Rect canvas{vp.x, vp.y, vp.w, vp.h};
    SDL_RenderSetClipRect(r, &canvas);

    // Canvases draw by sort order; the builder usually hands them over sorted, so the check is all it costs.
    _order.resize(list.items.size());
    // Indices are sorted because the list is const. The sort is stable, so items of equal canvas
    // order keep their list order.
    for (size_t i = 0; i < _order.size(); ++i) _order[i] = i;
    const auto byCanvas = [&](size_t a, size_t b) {
        return list.items[a].canvasOrder < list.items[b].canvasOrder;
    };
    if (!std::is_sorted(_order.begin(), _order.end(), byCanvas))
        std::stable_sort(_order.begin(), _order.end(), byCanvas);

    for (size_t i : _order) {
        const DrawItem& item = list.items[i];
        if (item.color.a <= 0.f) continue;
        if (item.kind == DrawItem::Kind::Image) {
            DrawImage(item);
        } else if (item.text) {
            DrawText(item);
        }
    }
    // The last batch refers to cached textures by raw pointer, so it is submitted before the
    // caches end their frame.
    Flush();
    _text.EndFrame(_frame);
    _fonts.EndFrame(_frame);
    _sprites.EndFrame(_frame);
}

SdlRenderer::PixelMapping SdlRenderer::MapRect(const Matrix2D& world, Rect rect) const {
    const float s = _letterbox.Scale();
    const Vector2 off = _letterbox.Offset();
    // Scales and flips y, since the canvas counts upwards and pixels downwards. With scale 0.5, no
    // offset and a reference height of 1920, y 1920 maps to pixel 0 and y 0 to pixel 960.
    const Matrix2D box{s, 0, 0, -s, off.x, off.y + _letterbox.Reference().y * s};
    PixelMapping m;
    m.toPixels = box * world;
    const Matrix2D& t = m.toPixels;
    // The flip makes d negative for an upright item, so a mirrored one fails this test and is not
    // snapped.
    const bool axisAligned = std::fabs(t.b) < 1e-4f && std::fabs(t.c) < 1e-4f && t.a > 0 && t.d < 0;
    // Empty rects leave here too, which keeps the divisions further down away from zero.
    if (!axisAligned || rect.width <= 0 || rect.height <= 0) {
        // Only the size in pixels is worked out, from the lengths of the transformed axes and at
        // least 1; the transform stays unsnapped.
        m.width = std::max(1, static_cast<int>(std::lround(std::hypot(t.a, t.b) * rect.width)));
        m.height = std::max(1, static_cast<int>(std::lround(std::hypot(t.c, t.d) * rect.height)));
        return m;
    }
    // Snap the rect's corners to whole pixels and map the rect exactly onto them.
    const Vector2 topLeft = t.Apply({rect.x, rect.yMax()});
    const float x0 = std::round(topLeft.x), y0 = std::round(topLeft.y);
    m.width = std::max(1, static_cast<int>(std::lround(t.a * rect.width)));
    m.height = std::max(1, static_cast<int>(std::lround(-t.d * rect.height)));
    // The scale is recomputed from the rounded size. A rect at x 10, 33 wide, at scale 0.5
    // measures 16.5 pixels, rounded to 17, so a is 17/33: x 10 lands on x0 and x 43 on x0 + 17.
    // Vertically, yMax lands on y0 and the bottom edge m.height pixels below it.
    const float a = m.width / rect.width, d = -m.height / rect.height;
    m.toPixels = {a, 0, 0, d, x0 - rect.x * a, y0 - rect.yMax() * d};
    return m;
}

void SdlRenderer::DrawImage(const DrawItem& item) {
    const Image* image = item.image;
    const bool hasSprite = image && !image->sprite.empty();
    // A software renderer fills flat rectangles slower than it copies a texture of the same colour.
    static const std::string kFlat = "white";
    // An item without a sprite uses the plain one when tints are baked into textures; otherwise
    // the null pointer leads to untextured, flat-coloured geometry.
    const std::string* sprite = hasSprite ? &image->sprite : _sprites.BakesTint() ? &kFlat : nullptr;
    ImageShape shape;
    if (image)
        shape = ImageShape::Of(*image,
                               hasSprite ? _sprites.Catalogue().Info(*sprite).naturalSize : item.rect.size());
    const Rect covered = ImageMesh::CoveredRect(shape, item.rect);
    // Mapped from the covered rect, not the item's whole rect, so snapping and the texture size
    // requested below match the geometry that is built.
    const PixelMapping map = MapRect(item.world, covered);
    _mesh.Clear();
    ImageMesh::Build(shape, covered, _mesh);
    SDL_Color color = ToSdl(item.color);
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    if (sprite) {
        const float itemScale = ScaleOf(item.world);
        const SpriteTexture st = _sprites.Get(*sprite, map.width, map.height, _letterbox.Scale() * itemScale,
                                              color, std::fabs(itemScale - 1) > 1e-3f);
        texture = st.texture;
        // Vertex colour multiplies the texel, so a tint already in the texture must give way to
        // white here: a red of 0.5 applied twice would show as 0.25. Alpha stays unless it is
        // baked as well.
        if (st.tinted) color = {255, 255, 255, color.a};
        if (st.alphaBaked) color.a = 255;
        // Opaque texels at full alpha need no blending, which is the cheapest copy there is.
        if (st.opaque && color.a == 255) blend = SDL_BLENDMODE_NONE;
    }
    Push(texture, _mesh, map.toPixels, color, blend);
}

void SdlRenderer::DrawText(const DrawItem& item) {
    _textQuads.clear();
    const float itemScale = ScaleOf(item.world);
    _text.Build(*item.text, item.rect, item.color, _letterbox.Scale() * itemScale,
                std::fabs(itemScale - 1) > 1e-3f, _textLanguage, _textQuads);
    for (const TextQuad& q : _textQuads) {
        _mesh.Clear();
        ImageMesh::Quad(q.local, {0, 0, 1, 1}, _mesh);
        const SDL_Color c = ToSdl(q.color);
        // Each quad is snapped on its own. A tinted texture keeps only the alpha of its colour, as
        // the rest is already in the texels.
        Push(q.texture, _mesh, MapRect(item.world, q.local).toPixels, q.tinted ? SDL_Color{255, 255, 255, c.a} : c);
    }
}

void SdlRenderer::Push(SDL_Texture* texture, const Mesh& mesh, const Matrix2D& toPixels, SDL_Color color,
                       SDL_BlendMode blend) {
    if (mesh.indices.empty()) return;
    if (texture != _batchTexture || blend != _batchBlend) {
        // Flush resets the batch texture and blend mode, so the new ones are stored after it.
        Flush();
        _batchTexture = texture;
        _batchBlend = blend;
    }
    // Mesh indices start at 0 for each mesh, so they are shifted past the vertices already
    // waiting: after one quad of 4 vertices, index 2 becomes 6.
    const int base = static_cast<int>(_vertices.size());
    for (const MeshVertex& v : mesh.vertices) {
        const Vector2 p = toPixels.Apply(v.position);
        _vertices.push_back({{p.x, p.y}, color, {v.uv.x, v.uv.y}});
    }
    for (int i : mesh.indices) _indices.push_back(base + i);
}

void SdlRenderer::Flush() {
    if (!_indices.empty()) {
        // The blend mode is taken when the geometry is queued, so one texture can draw both ways in a frame.
        if (_batchTexture) SDL_SetTextureBlendMode(_batchTexture, _batchBlend);
        if (SDL_RenderGeometry(_renderer.get(), _batchTexture, _vertices.data(),
                               static_cast<int>(_vertices.size()), _indices.data(),
                               static_cast<int>(_indices.size())) != 0) {
            // A failed draw drops its batch, as the buffers are cleared below either way, and the
            // frame goes on.
            Log::WarningOnce("render-geometry", std::string("SDL_RenderGeometry failed: ") + SDL_GetError());
        }
    }
    _vertices.clear();
    _indices.clear();
    _batchTexture = nullptr;
    _batchBlend = SDL_BLENDMODE_BLEND;
}

void SdlRenderer::Present() {
    // An offscreen renderer draws straight into its surface, so there is no window to present to.
    if (!_surface) SDL_RenderPresent(_renderer.get());
}

PixelImage SdlRenderer::ReadFrame() const {
    PixelImage img;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(_renderer.get(), &w, &h) != 0 || w <= 0 || h <= 0) return img;
    img.width = w;
    img.height = h;
    // Four bytes per pixel in rows without padding, matching the pitch of w * 4 below: 1080x1920
    // takes 8,294,400 bytes. The cast comes first so that the product is not computed in int.
    img.rgba.resize(static_cast<size_t>(w) * h * 4);
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), w * 4) != 0) {
        return {};
    }
    return img;
}

bool SdlRenderer::SaveScreenshot(const std::filesystem::path& file) {
    PixelImage img = ReadFrame();
    if (img.rgba.empty()) {
        Log::Error("Cannot read the frame for a screenshot: {}", SDL_GetError());
        return false;
    }
    // The surface borrows the pixels of img without copying them, so img has to outlive it; being
    // declared earlier, it is destroyed later.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(img.rgba.data(), img.width, img.height, 32,
                                                          img.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        Log::Error("Cannot save the screenshot {}: {}", file.string(), IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
