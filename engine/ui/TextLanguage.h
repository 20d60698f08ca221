#pragma once
// The language the UI's texts are in, as a language tag ("en", "ja", "zh-Hant", "ar"): the renderer draws
// with it the regional glyph forms of a font collection and the reading direction of a text with no letters
// of its own (a label of digits in an Arabic UI). The game sets it when its language changes; a label may
// name another one (Text::language). Per engine.
#include <string>

#include "engine/core/EngineSystem.h"

namespace engine {

class TextLanguage final : public IEngineSystem {
public:
    static constexpr const char* DefaultTag = "en";

    explicit TextLanguage(Engine& /*engine*/) {}
    void Tick(FramePhase /*phase*/, const TimeState& /*time*/) override {}

    void Set(std::string tag) { _tag = tag.empty() ? DefaultTag : std::move(tag); }
    const std::string& Tag() const { return _tag; }

private:
    std::string _tag = DefaultTag;
};

}  // namespace engine
