#include "engine/sdl/SpriteTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/util/Log.h"

namespace engine {

namespace {

constexpr uint64_t kKeepTexturesFrames = 120;
constexpr uint64_t kKeepRastersFrames = 900;

// Maps each destination column (or row) of a nine-slice to a source one: borders keep their scale, the middle
// stretches.
std::vector<int> SliceMap(int dst, int src, float dstBorder, float srcBorder) {
    std::vector<int> map(dst);
    dstBorder = std::min(dstBorder, dst / 2.f);
    srcBorder = std::min(srcBorder, src / 2.f);
    for (int d = 0; d < dst; ++d) {
        const float c = d + 0.5f;
        float s;
        if (c < dstBorder) {
            s = c * srcBorder / dstBorder;
        } else if (c > dst - dstBorder) {
            s = src - (dst - c) * srcBorder / dstBorder;
        } else {
            const float mid = dst - 2 * dstBorder;
            s = srcBorder + (mid > 0 ? (c - dstBorder) / mid : 0.5f) * (src - 2 * srcBorder);
        }
        map[d] = std::clamp(static_cast<int>(s), 0, src - 1);
    }
    return map;
}

std::string TextureKey(const std::string& sprite, int w, int h, uint32_t tint) {
    std::string key = sprite;
    key += '|';
    key += std::to_string(w);
    key += 'x';
    key += std::to_string(h);
    key += '|';
    key += std::to_string(tint);
    return key;
}

}  // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, const SpriteCatalogue& catalogue, bool bakeTint)
    : _renderer(renderer), _catalogue(catalogue), _bakeTint(bakeTint) {}

PixelImage SpriteTextures::Draw(const std::string& sprite, Size size, float outputScale) {
    const SpriteInfo info = _catalogue.Info(sprite);
    if (info.border <= 0) return _catalogue.Rasterise(sprite, size.first, size.second);
    // Nine slices: draw once at the output's scale (snapped, so nearby scales share it), then compose.
    const float texelsPerUnit = std::max(0.125f, std::round(outputScale * 8.f) / 8.f);
    const PixelImage base = _catalogue.Rasterise(sprite, texelsPerUnit);
    PixelImage out;
    out.width = size.first;
    out.height = size.second;
    out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
    const std::vector<int> xs =
        SliceMap(out.width, base.width, info.border * outputScale, info.border * texelsPerUnit);
    const std::vector<int> ys =
        SliceMap(out.height, base.height, info.border * outputScale, info.border * texelsPerUnit);
    for (int y = 0; y < out.height; ++y) {
        const uint8_t* srcRow = &base.rgba[static_cast<size_t>(ys[y]) * base.width * 4];
        uint8_t* dstRow = &out.rgba[static_cast<size_t>(y) * out.width * 4];
        for (int x = 0; x < out.width; ++x) std::copy_n(srcRow + xs[x] * 4, 4, dstRow + x * 4);
    }
    return out;
}

const SpriteTextures::Raster* SpriteTextures::Nearest(const std::string& sprite, Size size) {
    auto it = _rasters.find(sprite);
    if (it == _rasters.end() || it->second.empty()) return nullptr;
    const Raster* best = nullptr;
    long bestScore = 0;
    for (auto& [s, r] : it->second) {
        const long score = std::labs(s.first - size.first) + std::labs(s.second - size.second);
        if (!best || score < bestScore) {
            best = &r;
            bestScore = score;
        }
    }
    return best;
}

const SpriteTextures::Raster* SpriteTextures::RasterFor(const std::string& sprite, Size size,
                                                        float outputScale) {
    auto& bySize = _rasters[sprite];
    auto it = bySize.find(size);
    if (it != bySize.end()) {
        it->second.lastUsed = _frame;
        return &it->second;
    }
    const long cost = static_cast<long>(size.first) * size.second;
    // The first drawing of a frame always goes ahead, so a picture larger than the budget still gets drawn.
    if (_drawnThisFrame > 0 && _drawnThisFrame + cost > kDrawBudgetPerFrame) {
        if (const Raster* near = Nearest(sprite, size)) return near;
    }
    _drawnThisFrame += cost;
    Raster& r = bySize[size];
    r.pixels = Draw(sprite, size, outputScale);
    r.lastUsed = _frame;
    return &r;
}

SpriteTexture SpriteTextures::Get(const std::string& sprite, int width, int height, float outputScale,
                                  SDL_Color tint) {
    const Size size{std::clamp(width, 1, kMaxSide), std::clamp(height, 1, kMaxSide)};
    const uint32_t tintKey =
        _bakeTint ? (uint32_t{tint.r} << 24 | uint32_t{tint.g} << 16 | uint32_t{tint.b} << 8 | tint.a)
                  : 0xFFFFFFFFu;
    // The exact size is the usual case: look its texture up before touching the drawings.
    auto hit = _textures.find(TextureKey(sprite, size.first, size.second, tintKey));
    if (hit != _textures.end()) {
        hit->second.lastUsed = _frame;
        return {hit->second.texture.get(), _bakeTint};
    }
    const Raster* raster = RasterFor(sprite, size, outputScale);
    if (!raster) return {};
    const PixelImage& px = raster->pixels;
    const std::string key = TextureKey(sprite, px.width, px.height, tintKey);
    auto found = _textures.find(key);
    if (found != _textures.end()) {
        found->second.lastUsed = _frame;
        return {found->second.texture.get(), _bakeTint};
    }

    std::vector<uint8_t> tinted;
    const uint8_t* data = px.rgba.data();
    bool opaque = true;
    if (_bakeTint) {
        tinted.resize(px.rgba.size());
        const int m[4] = {tint.r, tint.g, tint.b, tint.a};
        for (size_t i = 0; i < tinted.size(); ++i)
            tinted[i] = static_cast<uint8_t>((px.rgba[i] * m[i & 3] + 127) / 255);
        data = tinted.data();
    }
    for (size_t i = 3; i < px.rgba.size() && opaque; i += 4) opaque = data[i] == 255;

    SurfacePtr rgba(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(data), px.width, px.height, 32,
                                                       px.width * 4, SDL_PIXELFORMAT_RGBA32));
    // ARGB8888 is the software target's own format, so copies need no channel swizzling.
    SurfacePtr surface(rgba ? SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
    TexturePtr texture(surface ? SDL_CreateTextureFromSurface(_renderer, surface.get()) : nullptr);
    if (!texture) {
        Log::WarningOnce("sprite-texture", std::string("Cannot make a sprite texture: ") + SDL_GetError());
        return {};
    }
    // Opaque texels need no blending, which is the cheapest copy there is.
    SDL_SetTextureBlendMode(texture.get(), opaque && _bakeTint ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_Texture* raw = texture.get();
    _textures.insert_or_assign(key, Texture{std::move(texture), _frame});
    return {raw, _bakeTint};
}

void SpriteTextures::EndFrame(uint64_t frame) {
    _frame = frame;
    _drawnThisFrame = 0;
    if (frame % 60 != 0) return;
    std::erase_if(_textures,
                  [frame](const auto& kv) { return kv.second.lastUsed + kKeepTexturesFrames < frame; });
    for (auto it = _rasters.begin(); it != _rasters.end();) {
        std::erase_if(it->second,
                      [frame](const auto& kv) { return kv.second.lastUsed + kKeepRastersFrames < frame; });
        it = it->second.empty() ? _rasters.erase(it) : std::next(it);
    }
}

}  // namespace engine
