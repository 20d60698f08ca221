#pragma once
// Draws a frame's DrawList with SDL2's renderer: into a window, or (headless) into an offscreen surface
// through SDL's software renderer. The 1080x1920 reference canvas is letterboxed into the output; the bars
// are black and nothing is drawn outside the canvas. Items draw in canvas sort order, then list (hierarchy)
// order.
//
// Images: rotated and scaled quads through SDL_RenderGeometry, colour and alpha per vertex, fills
// (horizontal, vertical, radial); sprites come from SpriteTextures at the size they are drawn. Unrotated
// quads are snapped to whole pixels, so sprites and glyphs are copied 1:1. Tiled images draw as Simple ones
// (the procedural sprites have nothing to tile). Texts: SDL_ttf strings, see TextRenderer.
//
// Render() draws without presenting; the app calls Present() once the frame is complete, so a screenshot can
// read the finished frame first.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/IRenderer.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/ImageMesh.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/SdlPtr.h"
#include "engine/sdl/SpritePainter.h"
#include "engine/sdl/SpriteTextures.h"
#include "engine/sdl/TextRenderer.h"

namespace engine {

class SdlRenderer final : public IRenderer {
public:
    // A renderer for the window (hardware when available, else software). Null, logged, on failure.
    static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window);
    // An offscreen target of width x height pixels. Null, logged, on failure.
    static std::unique_ptr<SdlRenderer> Offscreen(int width, int height);
    ~SdlRenderer() override;

    void Render(const DrawList& list) override;
    bool SaveScreenshot(const std::filesystem::path& file) override;
    void Present();

    // The last frame's pixels (tests and screenshots); empty when they can't be read.
    PixelImage ReadFrame() const;
    // The mapping used by the last frame (or the current output size before the first one).
    Letterbox CurrentLetterbox() const;
    uint64_t FramesRendered() const { return _frame; }
    // Strings and sprite pictures held as textures right now (they are dropped when unused for a while).
    size_t CachedTextures() const { return _text.CachedStrings() + _sprites.TextureCount(); }
    // Whether the last frame stood a sprite in for one it had no time to draw (a later frame draws it).
    bool DrewStandIns() const { return _sprites.StandInsLastFrame() > 0; }
    FontLibrary& Fonts() { return _fonts; }
    bool IsOffscreen() const { return _surface != nullptr; }

private:
    SdlRenderer(RendererPtr renderer, SurfacePtr surface);

    // Local rect space to output pixels; unrotated rects land on whole pixels.
    struct PixelMapping {
        Matrix2D toPixels;
        int width = 1, height = 1;  // the rect's size in output pixels
    };
    PixelMapping MapRect(const Matrix2D& world, Rect rect) const;
    void DrawImage(const DrawItem& item);
    void DrawText(const DrawItem& item);
    void Push(SDL_Texture* texture, const Mesh& mesh, const Matrix2D& toPixels, SDL_Color color,
              SDL_BlendMode blend = SDL_BLENDMODE_BLEND);
    void Flush();

    SurfacePtr _surface;  // offscreen only; outlives the renderer drawing into it
    RendererPtr _renderer;
    FontLibrary _fonts;
    TextRenderer _text;
    SpriteTextures _sprites;
    Letterbox _letterbox;
    std::string _textLanguage;  // the frame's UI language
    uint64_t _frame = 0;

    // Geometry waiting to be drawn with one texture (or none: flat colour).
    SDL_Texture* _batchTexture = nullptr;
    SDL_BlendMode _batchBlend = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    Mesh _mesh;
    std::vector<TextQuad> _textQuads;
    std::vector<size_t> _order;
};

}  // namespace engine
