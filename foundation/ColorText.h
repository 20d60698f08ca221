#pragma once
// A set of labels, outline effects and images with one colour per language, as LanguageTool carries them.
// Nothing in the game paints these colours; the tool only keeps the Br and MX colours meaningful (an unset,
// fully transparent one takes the En colour).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvo::Language {

struct ColorText {
    std::vector<engine::Handle<engine::Text>> Texts;
    // The engine has no outline effect of its own; any behaviour that draws one fits here.
    std::vector<engine::Handle<engine::Behaviour>> Outlines;
    std::vector<engine::Handle<engine::Image>> Images;

    // Unset colours are transparent, as an editor leaves them.
    engine::Color En = engine::Color::Clear();
    engine::Color PT = engine::Color::Clear();
    engine::Color Ru = engine::Color::Clear();
    engine::Color Phi = engine::Color::Clear();
    engine::Color JP = engine::Color::Clear();
    engine::Color De = engine::Color::Clear();
    engine::Color IDN = engine::Color::Clear();
    engine::Color Vi = engine::Color::Clear();
    engine::Color TW = engine::Color::Clear();
    engine::Color Kr = engine::Color::Clear();
    engine::Color Br = engine::Color::Clear();
    engine::Color MX = engine::Color::Clear();
};

}  // namespace Orvo::Language
