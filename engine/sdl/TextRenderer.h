#pragma once
// Turns a Text into textured quads: fits and lays it out (TextLayoutCache: best fit, font fallback, shaping,
// right-to-left lines) and keeps one texture per rendered string, keyed by face, size, shaping and text.
// Colours are applied when drawing, so a recoloured label reuses its textures; with `bakeColour` (software
// renderers, whose colour-modulated copies are slow) the colour, but never the alpha, is rendered into the
// texture and is part of the key: a fading label keeps its textures. Strings unused for a while are dropped,
// and the textures stay under a byte budget (those unused longest go first).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SdlPtr.h"
#include "engine/sdl/TextLayout.h"
#include "engine/sdl/TextLayoutCache.h"
#include "engine/ui/Text.h"

namespace engine {

struct TextQuad {
    SDL_Texture* texture = nullptr;  // owned by the renderer's cache; valid until its next EndFrame
    Rect local;                      // in the text's own rect space, y up
    Color color;
    bool tinted = false;  // the colour (not the alpha) is already in the texture: draw with white
};

class TextRenderer {
public:
    TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts, bool bakeColour);

    // `unitsToPixels`: output pixels per local unit of the text (letterbox scale times the item's own scale).
    // `scaled`: the item is drawn at other than its own size (a scale tween), so its font size may snap.
    // `language`: the UI's language tag (a label may name its own).
    void Build(const Text& text, Rect rect, Color color, float unitsToPixels, bool scaled,
               std::string_view language, std::vector<TextQuad>& out);
    // The label as it is drawn: fitted and laid out in font pixels, with the pixels per local unit that map
    // them back into the label's rect (x right, y down from the rect's top-left corner). Null when the label
    // draws nothing.
    struct Placement {
        const FittedText* fitted = nullptr;
        float pixelsPerUnit = 1;
    };
    static Placement Place(TextLayoutCache& layouts, const Text& text, Rect rect, float unitsToPixels,
                           bool scaled, std::string_view language);
    // The pixel size a label is rendered at. A scaled label snaps to a ladder of sizes, so that one growing
    // in a tween reuses a few faces and strings instead of making new ones every frame; otherwise it is
    // exact.
    static int QuantisePixelSize(float pixels, bool scaled);

    void EndFrame(uint64_t frame);
    size_t CachedStrings() const { return _strings.size(); }
    size_t CachedBytes() const { return _bytes; }
    static constexpr size_t kByteBudget = size_t{3} << 20;
    TextLayoutCache& Layouts() { return _layouts; }

private:
    struct CachedString {
        TexturePtr texture;
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
        size_t Bytes() const { return static_cast<size_t>(width) * height * 4; }
    };
    const CachedString* StringTexture(const LaidOutSegment& seg);
    void Drop(const std::function<bool(const CachedString&)>& unwanted);

    SDL_Renderer* _renderer;
    FontLibrary& _fonts;
    TextLayoutCache _layouts;
    bool _bakeColour;
    std::unordered_map<std::string, CachedString> _strings;
    size_t _bytes = 0;
    uint64_t _frame = 0;
};

}  // namespace engine
