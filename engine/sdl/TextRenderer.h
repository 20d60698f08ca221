#pragma once
// Turns a Text into textured quads: parses the rich-text subset, lays the runs out with SDL_ttf and keeps one
// texture per rendered string, keyed by face, pixel size and text. Colours are applied when drawing, so a
// recoloured label reuses its textures; with `bakeColour` (software renderers, whose colour-modulated copies
// are slow) the colour is rendered into the texture and is part of the key. Strings unused for a while are
// dropped.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SdlPtr.h"
#include "engine/sdl/TextLayout.h"
#include "engine/ui/Text.h"

namespace engine {

struct TextQuad {
    SDL_Texture* texture = nullptr;  // owned by the renderer's cache; valid until its next EndFrame
    Rect local;                      // in the text's own rect space, y up
    Color color;
    bool tinted = false;  // the colour is already in the texture: draw with white
};

class TextRenderer {
public:
    TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts, bool bakeColour);

    // `unitsToPixels`: output pixels per local unit of the text (letterbox scale times the item's own scale).
    // `scaled`: the item is drawn at other than its own size (a scale tween), so its font size may snap.
    void Build(const Text& text, Rect rect, Color color, float unitsToPixels, bool scaled,
               std::vector<TextQuad>& out);
    // The runs a Text stands for: its rich-text markup parsed (when richText is on), sizes in font pixels.
    // faceBold: the label's font resource maps to a bold face (see FontLibrary::FaceOf).
    static std::vector<StyledRun> RunsOf(const Text& text, Color color, float fontPixelsPerUnit,
                                         bool faceBold = false);
    // The pixel size a label is rendered at. A scaled label snaps to a ladder of sizes, so that one growing
    // in a tween reuses a few faces and strings instead of making new ones every frame; otherwise it is
    // exact.
    static int QuantisePixelSize(float pixels, bool scaled);

    void EndFrame(uint64_t frame);
    size_t CachedStrings() const { return _strings.size(); }

private:
    struct CachedString {
        TexturePtr texture;
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
    };
    const CachedString* StringTexture(const LaidOutSegment& seg);

    SDL_Renderer* _renderer;
    FontLibrary& _fonts;
    bool _bakeColour;
    std::unordered_map<std::string, CachedString> _strings;
    uint64_t _frame = 0;
};

}  // namespace engine
