#include "engine/sdl/SpriteTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

#include "engine/util/Log.h"

namespace engine {

namespace {

constexpr uint64_t kKeepTexturesFrames = 120;
constexpr uint64_t kKeepBasesFrames = 300;
constexpr uint32_t kWhite = 0xFFFFFFFFu;  // the texels as drawn: no colour, no alpha
constexpr int kBandRows = 32;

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

uint32_t Multiply(uint32_t texel, uint32_t colour) {
    auto channel = [&](int shift) {
        return (((texel >> shift) & 0xFF) * ((colour >> shift) & 0xFF) + 127) / 255 << shift;
    };
    return channel(24) | channel(16) | channel(8) | channel(0);
}

}  // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, const SpriteCatalogue& catalogue, bool bakeTint)
    : _renderer(renderer), _catalogue(catalogue), _bakeTint(bakeTint) {}

int SpriteTextures::LadderSize(int pixels) {
    // Four steps an octave: a drawing is stretched down by at most a sixth, which linear filtering hides.
    constexpr int kExactUpTo = 16;
    if (pixels <= kExactUpTo) return std::max(1, pixels);
    const int step = static_cast<int>(std::ceil(4.0 * std::log2(pixels / double{kExactUpTo}) - 1e-9));
    const int size = static_cast<int>(std::ceil(kExactUpTo * std::exp2(step / 4.0) - 1e-6));
    return std::clamp(std::max(size, pixels), 1, kMaxScaledSide);
}

SpriteTexture SpriteTextures::Use(Textures::iterator it) {
    it->second.lastUsed = _now;
    const uint32_t colour = it->first.colour;
    return {it->second.texture.get(), _bakeTint && (colour & 0xFFFFFFu) != 0xFFFFFFu, colour >> 24 != 0xFF,
            it->second.opaque};
}

bool SpriteTextures::Settled(const std::string& sprite, int width, int height, uint32_t colour) {
    auto it = _streaks.find(KeyView{sprite, width, height, colour});
    if (it == _streaks.end()) it = _streaks.emplace(Key{sprite, width, height, colour}, Streak{_now, _now}).first;
    Streak& s = it->second;
    if (s.last + 1 < _now) s.since = _now;
    s.last = _now;
    return _now - s.since >= kSettleFrames;
}

SpriteTextures::Textures::iterator SpriteTextures::Nearest(std::string_view sprite, int width, int height,
                                                           uint32_t colour) {
    auto it = _textures.lower_bound(KeyView{sprite, 0, 0, 0});
    const auto end = _textures.upper_bound(
        KeyView{sprite, std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), kWhite});
    auto best = _textures.end();
    long bestScore = 0;
    for (; it != end; ++it) {
        if (it->first.colour != colour) continue;
        const long score = std::labs(it->first.width - width) + std::labs(it->first.height - height);
        if (best == _textures.end() || score < bestScore) {
            best = it;
            bestScore = score;
        }
    }
    return best;
}

int SpriteTextures::ColoursAt(std::string_view sprite, int width, int height) const {
    const auto from = _textures.lower_bound(KeyView{sprite, width, height, 0});
    const auto to = _textures.upper_bound(KeyView{sprite, width, height, kWhite});
    return static_cast<int>(std::distance(from, to));
}

SpriteTexture SpriteTextures::Get(const std::string& sprite, int width, int height, float outputScale,
                                  SDL_Color tint, bool scaled) {
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    const uint32_t rgb =
        _bakeTint ? (0xFF000000u | uint32_t{tint.r} << 16 | uint32_t{tint.g} << 8 | tint.b) : kWhite;
    // A sprite changing size or alpha (a tween) is drawn from a few textures and stretched or faded when
    // copied; once it keeps one size and alpha for a few frames it gets its own texture, exact and, on a
    // software renderer, with the alpha in the texels (a faded copy is several times slower than a plain one).
    const bool faded = _bakeTint && tint.a < 255;
    const uint32_t withAlpha = (rgb & 0xFFFFFFu) | uint32_t{tint.a} << 24;
    const bool settled = !(scaled || faded) || Settled(sprite, width, height, withAlpha);
    const int w = scaled && !settled ? LadderSize(width) : width;
    const int h = scaled && !settled ? LadderSize(height) : height;
    uint32_t colour = faded && settled ? withAlpha : rgb;
    auto hit = _textures.find(KeyView{sprite, w, h, colour});
    if (hit != _textures.end()) return Use(hit);

    // A colour tween would make a texture per step: past a few colours, the white drawing is tinted instead.
    if (colour != kWhite && ColoursAt(sprite, w, h) >= kMaxColoursPerSize) {
        colour = kWhite;
        auto white = _textures.find(KeyView{sprite, w, h, colour});
        if (white != _textures.end()) return Use(white);
    }
    // The first drawing of a frame always goes ahead, so a picture larger than the budget still gets drawn.
    const long cost = DrawingCost(sprite, w, h, outputScale);
    if (_drawnThisFrame > 0 && _drawnThisFrame + cost > kDrawBudgetPerFrame) {
        // Stand-ins until a later frame draws it: the right shape and colour with the alpha applied when
        // copying, the right shape tinted when copying, else the nearest size.
        auto near = _textures.find(KeyView{sprite, w, h, rgb});
        if (near == _textures.end()) near = _textures.find(KeyView{sprite, w, h, kWhite});
        if (near == _textures.end()) near = Nearest(sprite, w, h, rgb);
        if (near == _textures.end()) near = Nearest(sprite, w, h, kWhite);
        if (near != _textures.end()) {
            ++_standIns;
            return Use(near);
        }
    }
    _drawnThisFrame += cost;
    auto created = Create(sprite, w, h, outputScale, colour);
    if (created == _textures.end()) return {};
    return Use(created);
}

long SpriteTextures::DrawingCost(const std::string& sprite, int width, int height, float outputScale) const {
    const long pixels = static_cast<long>(width) * height;
    const SpriteInfo info = _catalogue.Info(sprite);
    if (info.rowsAlike) return pixels / 16 + height;
    if (info.border <= 0) return pixels;
    // Composing nine slices only copies texels; the drawing behind them is small and usually there already.
    const float texelsPerUnit = std::max(0.125f, std::round(outputScale * 8.f) / 8.f);
    const bool drawn = _bases.contains({sprite, static_cast<int>(std::lround(texelsPerUnit * 8))});
    const long base = drawn ? 0
                            : static_cast<long>(info.naturalSize.x * texelsPerUnit) *
                                  static_cast<long>(info.naturalSize.y * texelsPerUnit);
    return pixels / 16 + base;
}

void SpriteTextures::DrawRows(const std::string& sprite, int width, int height, float outputScale,
                              int firstRow, int rows, uint32_t* argb) {
    const SpriteInfo info = _catalogue.Info(sprite);
    if (info.rowsAlike && width > 1) {
        // Full-screen fills and backgrounds: a column's worth of drawing instead of a screen's.
        _catalogue.RasteriseRows(sprite, width, height, firstRow, rows, argb, width, 1);
        for (int y = 0; y < rows; ++y) {
            uint32_t* row = argb + static_cast<size_t>(y) * width;
            std::fill(row + 1, row + width, row[0]);
        }
        return;
    }
    if (info.border <= 0) {
        _catalogue.RasteriseRows(sprite, width, height, firstRow, rows, argb, width);
        return;
    }
    // Nine slices: drawn once at the output's scale (snapped, so nearby scales share it), then composed.
    const float texelsPerUnit = std::max(0.125f, std::round(outputScale * 8.f) / 8.f);
    const Base& base = BaseFor(sprite, texelsPerUnit);
    const std::vector<int> xs =
        SliceMap(width, base.width, info.border * outputScale, info.border * texelsPerUnit);
    const std::vector<int> ys =
        SliceMap(height, base.height, info.border * outputScale, info.border * texelsPerUnit);
    for (int y = 0; y < rows; ++y) {
        const uint32_t* src = &base.argb[static_cast<size_t>(ys[firstRow + y]) * base.width];
        uint32_t* dst = argb + static_cast<size_t>(y) * width;
        for (int x = 0; x < width; ++x) dst[x] = src[xs[x]];
    }
}

const SpriteTextures::Base& SpriteTextures::BaseFor(const std::string& sprite, float texelsPerUnit) {
    Base& base = _bases[{sprite, static_cast<int>(std::lround(texelsPerUnit * 8))}];
    base.lastUsed = _now;
    if (!base.argb.empty()) return base;
    const Vector2 natural = _catalogue.Info(sprite).naturalSize;
    base.width = std::max(1, static_cast<int>(std::lround(natural.x * texelsPerUnit)));
    base.height = std::max(1, static_cast<int>(std::lround(natural.y * texelsPerUnit)));
    base.argb.resize(static_cast<size_t>(base.width) * base.height);
    _catalogue.RasteriseRows(sprite, base.width, base.height, 0, base.height, base.argb.data(), base.width);
    return base;
}

SpriteTextures::Textures::iterator SpriteTextures::Create(const std::string& sprite, int width, int height,
                                                          float outputScale, uint32_t colour) {
    // ARGB8888 is the software target's own format, so copies need no channel swizzling; RGB888 is the same
    // layout with the alpha byte ignored.
    const bool knownOpaque = _opaqueSprites.contains(sprite);
    TexturePtr texture(SDL_CreateTexture(_renderer, knownOpaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture) {
        Log::WarningOnce("sprite-texture", std::string("Cannot make a sprite texture: ") + SDL_GetError());
        return _textures.end();
    }
    bool opaque = true;
    _band.resize(static_cast<size_t>(width) * std::min(kBandRows, height));
    for (int y = 0; y < height; y += kBandRows) {
        const int rows = std::min(kBandRows, height - y);
        DrawRows(sprite, width, height, outputScale, y, rows, _band.data());
        const size_t count = static_cast<size_t>(width) * rows;
        for (size_t i = 0; i < count; ++i) {
            if (colour != kWhite) _band[i] = Multiply(_band[i], colour);
            opaque = opaque && (_band[i] >> 24) == 0xFF;
        }
        const SDL_Rect rect{0, y, width, rows};
        SDL_UpdateTexture(texture.get(), &rect, _band.data(), width * 4);
    }
    // A large band is not worth keeping between drawings.
    if (_band.capacity() > static_cast<size_t>(256) * kBandRows) std::vector<uint32_t>().swap(_band);
    if (opaque && !knownOpaque && colour >> 24 == 0xFF) {
        // Drawn once more without the alpha channel; the sprite's later sizes and colours start that way.
        _opaqueSprites.insert(sprite);
        return Create(sprite, width, height, outputScale, colour);
    }
    if (knownOpaque && !opaque) {
        // Not at this size or colour after all: the alpha channel is needed.
        _opaqueSprites.erase(sprite);
        return Create(sprite, width, height, outputScale, colour);
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // A texture is stretched only for a moment (a sprite scaling, or a stand-in while drawings are spread
    // over frames). SDL's software renderer blends a linear stretch through a temporary surface it
    // allocates and filters on every copy, which made a growing full-screen glow cost 14 ms a frame; a
    // nearest stretch blends directly.
    SDL_SetTextureScaleMode(texture.get(), _bakeTint ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    const size_t bytes = static_cast<size_t>(width) * height * 4;
    _bytes += bytes;
    return _textures.insert_or_assign(Key{sprite, width, height, colour},
                                     Texture{std::move(texture), bytes, _now, opaque})
        .first;
}

void SpriteTextures::Evict() {
    // Oldest first; what this frame drew from stays, even over the budget (its quads are not drawn yet).
    std::vector<std::pair<uint64_t, Textures::iterator>> candidates;
    for (auto it = _textures.begin(); it != _textures.end(); ++it) {
        if (it->second.lastUsed < _now) candidates.emplace_back(it->second.lastUsed, it);
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [used, it] : candidates) {
        if (_bytes <= kByteBudget) break;
        _bytes -= it->second.bytes;
        _textures.erase(it);
    }
}

void SpriteTextures::EndFrame(uint64_t frame) {
    std::erase_if(_streaks, [this](const auto& kv) { return kv.second.last < _now; });
    if (_bytes > kByteBudget) Evict();
    if (frame % 60 == 0) {
        for (auto it = _textures.begin(); it != _textures.end();) {
            if (it->second.lastUsed + kKeepTexturesFrames < _now) {
                _bytes -= it->second.bytes;
                it = _textures.erase(it);
            } else {
                ++it;
            }
        }
        std::erase_if(_bases, [this](const auto& kv) { return kv.second.lastUsed + kKeepBasesFrames < _now; });
    }
    _now = std::max(_now, frame) + 1;
    _drawnThisFrame = 0;
    _standInsLastFrame = std::exchange(_standIns, 0);
}

}  // namespace engine
