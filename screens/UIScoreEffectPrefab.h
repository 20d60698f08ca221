#pragma once
// The praise effect of the endless mode as the gameplay HUD holds it: the three praise pictures, each a word
// drawn as lettering (bold, coloured, outlined, over a soft shade that keeps it readable on any board), and
// the "+N" label drawn above them, so a praise never hides the points. The words are labels translated from
// the language sheet by the screen's language tool.
//
// The lettering builder is shared with the new-record badge.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/UIScoreEffect.h"

class UIScoreEffectPrefab {
public:
    struct Lettering {
        engine::Color fill;
        engine::Color outline;
        float thickness = 6;
    };
    static constexpr Lettering Good{{1.f, 0.74f, 0.18f, 1}, {0.42f, 0.1f, 0.02f, 1}, 6};
    static constexpr Lettering Cool{{0.38f, 0.88f, 1.f, 1}, {0.03f, 0.14f, 0.4f, 1}, 6};
    static constexpr Lettering Amazing{{1.f, 0.5f, 0.88f, 1}, {0.3f, 0.03f, 0.32f, 1}, 6};
    static constexpr Lettering Points{{1.f, 0.85f, 0.3f, 1}, {0.22f, 0.1f, 0.02f, 1}, 4};

    static UIScoreEffect& Make(engine::Scene& scene, engine::GameObject& parent);

    // A picture that is a word: an image of `shade` (drawn white) of `size`, and over it the label of
    // `key` (named so the language tool translates it) with its outline, both fading with the image.
    static engine::Image& WordPicture(engine::Scene& scene, engine::GameObject& parent,
                                      const std::string& name, const std::string& key, int fontSize,
                                      engine::Vector2 size, const Lettering& look,
                                      const char* shade = "praise_shade");
    // An outline for `label`, made as a sibling drawn just before it.
    static void Outline(engine::Scene& scene, engine::Text& label, const Lettering& look);
};
