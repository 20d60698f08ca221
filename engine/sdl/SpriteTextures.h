#pragma once
// Textures of the catalogue's sprites for one SDL renderer. Procedural sprites are drawn at the exact pixel
// size they appear at (crisp at any window size, and copied 1:1, which SDL's software renderer does far
// faster than a scaled copy); nine-slice sprites are composed at that size from a drawing at the output's
// scale. With `bakeTint` (software renderers) the image colour is multiplied into the texture too, because
// SDL's software colour-modulated blits are several times slower than plain ones.
//
// New sizes cost a drawing; when a frame has used up its drawing budget (a popup scaling in), the nearest
// size already drawn is stretched instead.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/sdl/SdlPtr.h"
#include "engine/sdl/SpriteCatalogue.h"

namespace engine {

struct SpriteTexture {
    SDL_Texture* texture = nullptr;
    bool tinted = false;  // the colour is already in the texels: draw with white
};

class SpriteTextures {
public:
    static constexpr int kMaxSide = 2048;
    static constexpr long kDrawBudgetPerFrame = 160 * 1024;  // pixels of new drawings per frame

    SpriteTextures(SDL_Renderer* renderer, const SpriteCatalogue& catalogue, bool bakeTint);

    // `sprite` covering width x height output pixels at `outputScale` pixels per reference unit.
    SpriteTexture Get(const std::string& sprite, int width, int height, float outputScale, SDL_Color tint);
    const SpriteCatalogue& Catalogue() const { return _catalogue; }
    bool BakesTint() const { return _bakeTint; }

    void EndFrame(uint64_t frame);
    size_t TextureCount() const { return _textures.size(); }

private:
    struct Raster {
        PixelImage pixels;
        uint64_t lastUsed = 0;
    };
    struct Texture {
        TexturePtr texture;
        uint64_t lastUsed = 0;
    };
    using Size = std::pair<int, int>;

    const Raster* RasterFor(const std::string& sprite, Size size, float outputScale);
    PixelImage Draw(const std::string& sprite, Size size, float outputScale);
    const Raster* Nearest(const std::string& sprite, Size size);

    SDL_Renderer* _renderer;
    const SpriteCatalogue& _catalogue;
    bool _bakeTint;
    std::map<std::string, std::map<Size, Raster>, std::less<>> _rasters;  // by sprite, then pixel size
    std::unordered_map<std::string, Texture> _textures;                   // by sprite, size and tint
    uint64_t _frame = 0;
    long _drawnThisFrame = 0;
};

}  // namespace engine
