#pragma once
// Small builders for the stand-ins' own screens (the simulated advertisements and the purchase dialog):
// flat panels, labels and buttons laid out by anchors on a top-most canvas of their own.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/common/SdkTexts.h"

namespace sdk {

class SdkUiBuilder {
public:
    // A root canvas drawn over the game's canvases.
    static engine::GameObject& MakeCanvas(engine::Scene& scene, const std::string& name, int sortingOrder);

    // A rect anchored at `anchor` of its parent (0..1 each way) with its centre `offset` from there.
    static engine::GameObject& MakeRect(engine::GameObject& parent, const std::string& name,
                                        engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size);
    // A rect filling its parent.
    static engine::GameObject& MakeFill(engine::GameObject& parent, const std::string& name);

    static engine::Image& AddPanel(engine::GameObject& go, engine::Color color);
    static engine::Text& AddLabel(engine::GameObject& go, const std::string& text, int fontSize,
                                  engine::Color color = engine::Color::White());
    // A label showing the English `key` in the player's language through `texts`, kept so while it lives.
    static engine::Text& AddTranslatedLabel(engine::GameObject& go, const SdkTexts& texts,
                                            const std::string& key, int fontSize,
                                            engine::Color color = engine::Color::White());
    // A coloured button with a centred caption, the English `caption` translated through `texts`.
    static engine::Button& MakeButton(engine::GameObject& parent, const std::string& name,
                                      const std::string& caption, engine::Vector2 anchor,
                                      engine::Vector2 offset, engine::Vector2 size, engine::Color color,
                                      const SdkTexts& texts = SdkTexts());
};

}  // namespace sdk
