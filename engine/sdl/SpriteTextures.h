#pragma once
// Textures of the catalogue's sprites for one SDL renderer. Procedural sprites are drawn at the exact pixel
// size they appear at (crisp at any window size, and copied 1:1, which SDL's software renderer does far
// faster than a scaled copy); nine-slice sprites are composed at that size from a drawing at the output's
// scale. With `bakeTint` (software renderers) the image's colour is multiplied into the texels too, because
// SDL's software colour- and alpha-modulated blits are several times slower than plain ones; an alpha only
// once it has held still for a few frames (a fade would make a texture per step), until then it is applied
// when copying.
//
// Sprites are drawn straight into their textures, band by band, so no picture is ever held twice. A sprite
// being scaled (a popup scaling in, a ring growing) is drawn on a ladder of sizes just above its drawn one and
// stretched, and only drawn at its exact size once it has kept that size for a few frames. New sizes cost a
// drawing; when a frame has used up its drawing budget, a stand-in is drawn instead (the same shape in white
// tinted when copied, else the nearest size). Fills and vertical gradients draw one column and repeat it.
// The textures live under a byte budget: those unused longest go first.
#include <compare>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/sdl/SdlPtr.h"
#include "engine/sdl/SpriteCatalogue.h"

namespace engine {

struct SpriteTexture {
    SDL_Texture* texture = nullptr;
    bool tinted = false;      // the colour is already in the texels: draw with white
    bool alphaBaked = false;  // so is the alpha: draw with full alpha
    bool opaque = false;      // every texel is opaque: with a full alpha it needs no blending
};

class SpriteTextures {
public:
    static constexpr int kMaxSide = 2048;
    // A scaled sprite is never drawn larger than this; beyond it the drawing is stretched.
    static constexpr int kMaxScaledSide = 640;
    static constexpr long kDrawBudgetPerFrame = 160 * 1024;  // pixels of new drawings per frame
    static constexpr size_t kByteBudget = size_t{8} << 20;
    // Frames a scaled or faded sprite keeps one size and alpha before it is drawn at exactly those.
    static constexpr uint64_t kSettleFrames = 8;
    // Colours one sprite size is drawn in before further colours are applied when drawing.
    static constexpr int kMaxColoursPerSize = 16;

    SpriteTextures(SDL_Renderer* renderer, const SpriteCatalogue& catalogue, bool bakeTint);

    // `sprite` covering width x height output pixels at `outputScale` pixels per reference unit; `scaled`: it
    // is drawn at other than its own size (a scale tween).
    SpriteTexture Get(const std::string& sprite, int width, int height, float outputScale, SDL_Color tint,
                      bool scaled = false);
    const SpriteCatalogue& Catalogue() const { return _catalogue; }
    bool BakesTint() const { return _bakeTint; }

    void EndFrame(uint64_t frame);
    size_t TextureCount() const { return _textures.size(); }
    size_t TextureBytes() const { return _bytes; }
    // Sprites the last frame drew from a stand-in (another size or colour) for want of drawing time.
    int StandInsLastFrame() const { return _standInsLastFrame; }
    // The size of the texture a sprite would be drawn from when scaled to `pixels`.
    static int LadderSize(int pixels);

private:
    struct Key {
        std::string sprite;
        int width = 0, height = 0;
        uint32_t colour = 0;  // ARGB multiplied into the texels
    };
    struct KeyView {
        std::string_view sprite;
        int width = 0, height = 0;
        uint32_t colour = 0;
        auto operator<=>(const KeyView&) const = default;
    };
    struct KeyLess {
        using is_transparent = void;
        static KeyView View(const Key& k) { return {k.sprite, k.width, k.height, k.colour}; }
        static KeyView View(const KeyView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return View(a) < View(b);
        }
    };
    struct Texture {
        TexturePtr texture;
        size_t bytes = 0;
        uint64_t lastUsed = 0;
        bool opaque = false;
    };
    struct Base {  // a nine-slice sprite drawn at one output scale
        std::vector<uint32_t> argb;
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
    };
    struct Streak {  // a scaled sprite's run of frames at one exact size
        uint64_t since = 0, last = 0;
    };
    using Textures = std::map<Key, Texture, KeyLess>;

    SpriteTexture Use(Textures::iterator it);
    // Whether a scaled or faded sprite has been asked for at this exact size and colour for a few frames.
    bool Settled(const std::string& sprite, int width, int height, uint32_t colour);
    Textures::iterator Nearest(std::string_view sprite, int width, int height, uint32_t colour);
    int ColoursAt(std::string_view sprite, int width, int height) const;
    long DrawingCost(const std::string& sprite, int width, int height, float outputScale) const;
    Textures::iterator Create(const std::string& sprite, int width, int height, float outputScale,
                              uint32_t colour);
    void DrawRows(const std::string& sprite, int width, int height, float outputScale, int firstRow, int rows,
                  uint32_t* argb);
    const Base& BaseFor(const std::string& sprite, float texelsPerUnit);
    void Evict();

    SDL_Renderer* _renderer;
    const SpriteCatalogue& _catalogue;
    bool _bakeTint;
    Textures _textures;
    std::map<std::pair<std::string, int>, Base> _bases;  // by sprite and eighths of a texel per unit
    std::map<Key, Streak, KeyLess> _streaks;
    std::vector<uint32_t> _band;  // the rows being drawn
    // Sprites found to cover every texel: their textures carry no alpha channel, because SDL's software
    // renderer fades a surface without one several times faster than it blends per-pixel alpha.
    std::unordered_set<std::string> _opaqueSprites;
    size_t _bytes = 0;
    uint64_t _now = 1;  // the frame being drawn
    long _drawnThisFrame = 0;
    int _standIns = 0, _standInsLastFrame = 0;
};

}  // namespace engine
