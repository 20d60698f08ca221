/*
 * Turns a label and a pixel box into a finished layout, and hands back the same one for as long as
 * its key matches. A miss takes two steps: the fitter chooses size, wrapping and truncation,
 * measuring through this object, and then the label is laid out with those choices. Both steps
 * share one path, which reads the language that the miss has just stored. The frame number set at
 * the end of each frame stamps the entries used after it, and old stamps are dropped.
 */
#include "engine/sdl/TextLayoutCache.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/ui/RichText.h"

namespace engine {

namespace {
constexpr uint64_t kKeepUnusedFrames = 300;
constexpr size_t kMaxLayouts = 2048;
}  // namespace

std::vector<StyledRun> TextLayoutCache::RunsOf(const Text& text, Color color, float fontPixelsPerUnit) {
    std::vector<StyledRun> runs;
    auto px = [&](float size) {
        // At least one pixel: size 4 at 0.1 pixels per unit is 0.4, which would round to 0.
        return std::clamp(static_cast<int>(std::lround(size * fontPixelsPerUnit)), 1,
                          FontLibrary::kMaxPixelSize);
    };
    if (!text.richText) {
        runs.push_back({text.text, color, px(static_cast<float>(text.fontSize)), text.bold, false});
        return runs;
    }
    for (RichText::Run& run : RichText::Parse(text.text)) {
        // A tagged colour replaces the label's; the label's alpha (and its canvas groups') still applies.
        const Color c = run.color ? run.color->WithAlpha(run.color->a * color.a) : color;
        const float size = static_cast<float>(run.size.value_or(text.fontSize));
        runs.push_back({std::move(run.text), c, px(size), text.bold || run.bold, run.italic});
    }
    return runs;
}

TextLayoutResult TextLayoutCache::LayAt(const Text& text, int pixelSize, float boxWidth, float boxHeight,
                                        bool wrap, bool truncate) {
    // The label's own size lands on pixelSize and tagged sizes scale with it: for a label of size
    // 20 laid at 30 pixels the factor is 1.5, so a run tagged 40 gets 60.
    const float ppu = static_cast<float>(pixelSize) / static_cast<float>(std::max(1, text.fontSize));
    TextLayout::Params params;
    params.chain = &_fonts.ChainOf(text.font);
    params.language = _language;
    params.boxWidth = boxWidth;
    params.boxHeight = boxHeight;
    params.alignment = text.alignment;
    params.wrap = wrap;
    params.lineSpacing = text.lineSpacing;
    params.basePixelSize = pixelSize;
    params.truncate = truncate;
    return TextLayout::Lay(RunsOf(text, Color::White(), ppu), params, _fonts);
}

TextExtent TextLayoutCache::Measure(const Text& text, int fontSize, float boxWidth, bool wrap) {
    const TextLayoutResult r = LayAt(text, fontSize, boxWidth, 0, wrap, false);
    // The height that must fit is the ink's: the faces' own heights leave room for marks few texts have
    // (the layout moves the lines to keep the ink inside the box).
    return {r.width, r.InkHeight() > 0 ? r.InkHeight() : r.height, r.wordsBroken};
}

const FittedText& TextLayoutCache::Layout(const Text& text, Vector2 box, int basePixelSize,
                                          std::string_view uiLanguage) {
    const std::string_view language = text.language.empty() ? uiLanguage : std::string_view(text.language);
    // Boxes are rounded to a tenth of a pixel, so widths 100.02 and 100.04 share an entry.
    // Whatever else comes to affect a layout must be added here, or a stale one is returned.
    std::string key =
        fmt::format("{}|{}|{}|{:.1f}|{:.1f}|{}|{}{}{}{}|{}|{:.3f}|{}|", text.font, text.fontSize,
                    basePixelSize, box.x, box.y, static_cast<int>(text.alignment), text.wrap ? 'w' : '-',
                    text.richText ? 'r' : '-', text.bold ? 'b' : '-', text.resizeTextForBestFit ? 'f' : '-',
                    text.resizeTextMinSize, text.lineSpacing, language);
    key += text.text;
    auto it = _layouts.find(key);
    if (it != _layouts.end()) {
        it->second.lastUsed = _frame;
        return it->second.fitted;
    }
    _basePixelSize = basePixelSize;
    // Must be set before the fit: Measure gets no language argument, and LayAt reads this member.
    _language = std::string(language);
    const float ppu = static_cast<float>(basePixelSize) / static_cast<float>(std::max(1, text.fontSize));
    // The minimum size is scaled like the label: size 20 at 40 pixels with a minimum of 10 gives a
    // floor of 20.
    const int floorPixels = std::max(1, static_cast<int>(std::lround(TextFit::MinSizeOf(text) * ppu)));
    Entry entry;
    entry.fitted.fitting = TextFit::Fit(text, basePixelSize, floorPixels, box, *this);
    const TextFitting& fit = entry.fitted.fitting;
    entry.fitted.layout = LayAt(text, fit.fontSize, box.x, box.y, fit.wrap, fit.truncate);
    entry.lastUsed = _frame;
    return _layouts.insert_or_assign(std::move(key), std::move(entry)).first->second.fitted;
}

void TextLayoutCache::EndFrame(uint64_t frame) {
    _frame = frame;
    if (frame % 60 != 0 && _layouts.size() <= kMaxLayouts) return;
    // An entry last used at frame 10 survives the sweep at 300 and goes at 360, the first multiple
    // of 60 past 310.
    std::erase_if(_layouts,
                  [frame](const auto& kv) { return kv.second.lastUsed + kKeepUnusedFrames < frame; });
    if (_layouts.size() > kMaxLayouts) {
        std::erase_if(_layouts, [frame](const auto& kv) { return kv.second.lastUsed < frame; });
    }
}

}  // namespace engine
