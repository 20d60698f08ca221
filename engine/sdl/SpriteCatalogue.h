#pragma once
// The one place that maps sprite names to pictures. The project has no art, so every name is drawn
// procedurally; real art can replace an entry here without touching the renderer or the game.
//
// Stable names: white, rounded_square, rounded_square_outline, cube, circle, ring, gradient_vertical,
// gradient_horizontal, fade_vertical, glow, coin, star, gear, pause, play, lock, refresh, rotate, close,
// check, magnet, bomb, ice, plus, arrow_left, arrow_right; and the effects' drop_shadow, cleanup_glow,
// tutorial_target, lightning_v0..2 and lightning_h0..2, explosion, spark, ice_shard, hand_pointer and
// praise_shade (SpriteCatalogueEffects.cpp). Shapes (white or light grey) are meant to be tinted by the
// image colour; pictures of things (coin, star, bomb, magnet, ice, the bolts, explosion, ice_shard,
// hand_pointer, praise_shade) carry their own colours and are drawn with a white tint. An unknown name draws
// a plain tinted rounded square and is logged once.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/sdl/SpritePainter.h"

namespace engine {

class SpriteCatalog;

struct SpriteInfo {
    Vector2 naturalSize{100, 100};  // reference-canvas units (what Image::SetNativeSize gives)
    // Nine-slice border in the same units: corners of this size keep their shape when the sprite is
    // stretched. 0: the picture stretches as a whole.
    float border = 0;
    // Every row of the picture is one colour (a vertical gradient, a flat fill): one column is drawn and
    // repeated along the rows.
    bool rowsAlike = false;
};

class SpriteCatalogue {
public:
    using Drawing = std::function<void(SpritePainter&)>;

    // The catalogue every renderer shares; it is immutable after construction.
    static const SpriteCatalogue& Shared();

    SpriteCatalogue();

    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    // The fallback's info for an unknown name.
    SpriteInfo Info(std::string_view name) const;
    std::optional<Vector2> NaturalSize(std::string_view name) const;
    // Draws the sprite at pixelsPerUnit texels per reference unit; an unknown name draws the fallback.
    PixelImage Rasterise(std::string_view name, float pixelsPerUnit) const;
    // Draws the sprite stretched to exactly width x height pixels.
    PixelImage Rasterise(std::string_view name, int width, int height) const;
    // Rows [firstRow, firstRow + rows) of the sprite stretched to width x height pixels, as ARGB8888 texels
    // `pitchPixels` apart: the pixels Rasterise gives, without holding the whole picture.
    // `columns`: only that many texels of each row (a sprite whose rows are each one colour).
    void RasteriseRows(std::string_view name, int width, int height, int firstRow, int rows, uint32_t* argb,
                       int pitchPixels, int columns = 0) const;
    std::vector<std::string> Names() const;
    // Gives every name's natural size to the engine's size table (what Image::SetNativeSize reads).
    void RegisterNativeSizes(SpriteCatalog& sizes) const;

    static constexpr std::string_view kFallback = "rounded_square";

private:
    struct Entry {
        std::string name;
        SpriteInfo info;
        Drawing draw;
    };
    const Entry* Find(std::string_view name) const;
    const Entry& FindOrFallback(std::string_view name) const;
    void Add(std::string name, Vector2 size, float border, Drawing draw, bool rowsAlike = false);
    void AddEffectSprites();

    std::vector<Entry> _entries;
};

}  // namespace engine
