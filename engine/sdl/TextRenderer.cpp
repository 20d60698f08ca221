/*
 * Draws labels by turning each laid-out segment into a textured quad in the label's own space. A
 * label's size is first snapped to whole pixels and laid out through the layout cache; each
 * segment's string is then looked up or rendered, and its position is divided back into local
 * units. Colours are worked out afresh on every build, since cached layouts do not hold the right
 * ones. The end of a frame advances the number stamped on used strings and trims textures by age,
 * count and bytes, sparing those the finished frame used.
 */
#include "engine/sdl/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RichText.h"
#include "engine/util/Log.h"

namespace engine {

namespace {
constexpr uint64_t kKeepUnusedFrames = 300;
constexpr size_t kMaxStrings = 4096;
}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts, bool bakeColour)
    : _renderer(renderer), _fonts(fonts), _layouts(fonts), _bakeColour(bakeColour) {}

namespace {
// Clamped first, since a value above 1 would wrap around in eight bits; 0.5 becomes 128.
SDL_Color ToSdl(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}
}  // namespace

int TextRenderer::QuantisePixelSize(float pixels, bool scaled) {
    // Written as a negation so that NaN is refused along with zero and negative sizes.
    if (!(pixels > 0)) return 0;
    const int px = std::min(FontLibrary::kMaxPixelSize, static_cast<int>(std::lround(pixels)));
    if (!scaled || px <= 32) return std::max(1, px);
    // Rounds to the nearest multiple of 4, halves going up: 41 gives 40 and 42 gives 44. Above 96
    // the step is 8, so 99 gives 96 and 100 gives 104.
    if (px <= 96) return (px + 2) / 4 * 4;
    return std::min(FontLibrary::kMaxPixelSize, (px + 4) / 8 * 8);
}

const TextRenderer::CachedString* TextRenderer::StringTexture(const LaidOutSegment& seg) {
    std::string key;
    key.reserve(seg.text.size() + 16);
    key += std::to_string(seg.style.face);
    key += '/';
    key += std::to_string(seg.style.pixelSize);
    key += static_cast<char>('A' + static_cast<int>(seg.style.script));
    key += seg.style.rightToLeft ? 'r' : 'l';
    // Only the colour goes into the texels; the alpha fades the copy, so a fading label keeps its texture.
    SDL_Color colour = _bakeColour ? ToSdl(seg.color) : SDL_Color{255, 255, 255, 255};
    colour.a = 255;
    if (_bakeColour) {
        // Raw bytes, possibly zero, which std::string can hold. They have a fixed width and come
        // before the text, so they cannot be confused with it.
        for (Uint8 c : {colour.r, colour.g, colour.b}) key += static_cast<char>(c);
    }
    key += '|';
    key += seg.text;
    auto it = _strings.find(key);
    if (it != _strings.end()) {
        it->second.lastUsed = _frame;
        return &it->second;
    }
    TTF_Font* font = _fonts.Get(seg.style);
    // Failures are not cached: Build skips the segment, and the next build tries again.
    if (!font) return nullptr;
    SurfacePtr surface(TTF_RenderUTF8_Blended(font, seg.text.c_str(), colour));
    if (!surface) {
        Log::WarningOnce("text-render", std::string("Cannot render a text: ") + TTF_GetError());
        return nullptr;
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(_renderer, surface.get()));
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    CachedString entry{std::move(texture), surface->w, surface->h, _frame};
    // _bytes must equal the sum over the map: an entry replaced under the same key is subtracted
    // below, and Drop subtracts what it erases.
    _bytes += entry.Bytes();
    auto [at, added] = _strings.try_emplace(std::move(key));
    if (!added) _bytes -= at->second.Bytes();
    at->second = std::move(entry);
    return &at->second;
}

TextRenderer::Placement TextRenderer::Place(TextLayoutCache& layouts, const Text& text, Rect rect,
                                            float unitsToPixels, bool scaled, std::string_view language) {
    if (text.text.empty() || text.fontSize <= 0 || !(unitsToPixels > 0)) return {};
    const int basePx = QuantisePixelSize(text.fontSize * unitsToPixels, scaled);
    if (basePx <= 0) return {};
    // Layout happens in font pixels at the snapped size; quads map them back to local units.
    const float ppu = static_cast<float>(basePx) / static_cast<float>(text.fontSize);
    return {&layouts.Layout(text, {rect.width * ppu, rect.height * ppu}, basePx, language), ppu};
}

void TextRenderer::Build(const Text& text, Rect rect, Color color, float unitsToPixels, bool scaled,
                         std::string_view language, std::vector<TextQuad>& out) {
    const Placement placement = Place(_layouts, text, rect, unitsToPixels, scaled, language);
    if (!placement.fitted) return;
    const float ppu = placement.pixelsPerUnit;
    // Colours are not part of the cached layout: a label fading or recolouring reuses it.
    const std::vector<StyledRun> runs = TextLayoutCache::RunsOf(text, color, 1);
    for (const LaidOutSegment& laid : placement.fitted->layout.segments) {
        LaidOutSegment seg = laid;
        seg.color = seg.run < runs.size() ? runs[seg.run].color : color;
        const CachedString* s = StringTexture(seg);
        if (!s) continue;
        const float w = s->width / ppu, h = s->height / ppu;
        const float left = rect.x + seg.x / ppu;
        // Layout y runs down and the rect's runs up. With the rect's top at 50, a factor of 2,
        // seg.y 20 and a texture 40 high, top is 40 and the quad spans 20 to 40.
        const float top = rect.yMax() - seg.y / ppu;
        out.push_back({s->texture.get(), {left, top - h, w, h}, seg.color, _bakeColour});
    }
}

void TextRenderer::Drop(const std::function<bool(const CachedString&)>& unwanted) {
    for (auto it = _strings.begin(); it != _strings.end();) {
        if (unwanted(it->second)) {
            _bytes -= it->second.Bytes();
            it = _strings.erase(it);
        } else {
            ++it;
        }
    }
}

void TextRenderer::EndFrame(uint64_t frame) {
    // Strings drawn this frame carry the frame's number before this call (their quads are not drawn yet).
    const uint64_t drawing = _frame;
    _frame = frame;
    _layouts.EndFrame(frame);
    if (frame % 60 == 0 || _strings.size() > kMaxStrings)
        Drop([frame](const CachedString& s) { return s.lastUsed + kKeepUnusedFrames < frame; });
    if (_strings.size() > kMaxStrings) {
        // A flood of distinct strings in one burst: keep only this frame's.
        Drop([drawing](const CachedString& s) { return s.lastUsed < drawing; });
    }
    if (_bytes > kByteBudget) {
        // Over the budget: those unused longest go first, down to what this frame drew.
        size_t bytes = _bytes;
        uint64_t cut = 0;
        std::vector<std::pair<uint64_t, size_t>> byAge;
        for (const auto& [key, s] : _strings) byAge.emplace_back(s.lastUsed, s.Bytes());
        std::sort(byAge.begin(), byAge.end());
        // Strings are dropped by whole frames. Say 4 MiB are held against the budget of 3: 0.5
        // from frame 10, two of 1 from frame 12 and 1.5 from the current frame 20. The loop stops
        // at 2.5 with cut at 13, and both strings of frame 12 go, leaving 1.5. What the current
        // frame drew stays even if it alone is over the budget.
        for (const auto& [used, size] : byAge) {
            if (bytes <= kByteBudget || used >= drawing) break;
            bytes -= size;
            cut = used + 1;
        }
        Drop([cut](const CachedString& s) { return s.lastUsed < cut; });
    }
}

}  // namespace engine
