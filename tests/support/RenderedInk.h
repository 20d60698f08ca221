#pragma once
// Where a laid-out segment's letters really put ink: the segment rendered with its font, the bounds of its
// visible pixels, in the layout's pixels (x right, y down from the box's top-left). For tests that check
// that what a label draws stays inside its box. Needs SDL_ttf started.
#include <optional>

#include "engine/core/Math.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SdlPtr.h"
#include "engine/sdl/TextLayout.h"

namespace engine {

inline std::optional<Rect> RenderedInk(FontLibrary& fonts, const LaidOutSegment& seg) {
    TTF_Font* font = fonts.Get(seg.style);
    if (!font) return std::nullopt;
    SurfacePtr rendered(TTF_RenderUTF8_Blended(font, seg.text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!rendered) return std::nullopt;
    SurfacePtr surface(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface || SDL_LockSurface(surface.get()) != 0) return std::nullopt;
    int minX = surface->w, minY = surface->h, maxX = -1, maxY = -1;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            if (row[x * 4 + 3] < 64) continue;  // the faint edge of antialiasing is no spill
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    }
    SDL_UnlockSurface(surface.get());
    if (maxX < 0) return std::nullopt;
    return Rect{seg.x + minX, seg.y + minY, static_cast<float>(maxX - minX + 1),
                static_cast<float>(maxY - minY + 1)};
}

}  // namespace engine
