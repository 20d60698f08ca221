#pragma once
// The recipes of the synthesised sounds, read from the sound file "Audio/Synth" under the assets:
//   {"effects": {"NAME": {"level": 1, "notes": [NOTE, ...], "echo": {"delay": 0.12, "gain": 0.4, "repeats": 2}}},
//    "music": {"NAME": MUSIC RECIPE (see MusicArranger)}}
// A NOTE is one note's settings (see SynthNoteJson) or a run of them: "seq": "C5 E5 G5" ("r" a rest) with
// "step" seconds between their starts and "spread" to place them alternately left and right. An effect's
// "level" scales its loudness after it is matched to the others (1 is the common loudness).
// A missing or damaged file leaves the bank empty, and a bad recipe is left out, each logged once: the
// clips they named are then made from their names alone.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdl/SynthNote.h"

namespace engine {

struct EffectRecipe {
    std::vector<SynthNote> notes;
    double level = 1;
};

struct MusicRecipe {
    std::vector<SynthNote> notes;
    double loopSeconds = 0;
    double gain = 1;
};

class SoundBank {
public:
    static constexpr const char* ResourcePath = "Audio/Synth";
    // An effect is a moment, not a track: nothing of it sounds past this many seconds.
    static constexpr double kLongestEffect = 8.0;

    static SoundBank Load(std::string_view resourcePath = ResourcePath);
    static SoundBank Parse(std::string_view text, std::string_view source = "the sound file");

    const EffectRecipe* Effect(std::string_view name) const;
    const MusicRecipe* Music(std::string_view name) const;
    std::vector<std::string> EffectNames() const;
    std::vector<std::string> MusicNames() const;

private:
    std::map<std::string, EffectRecipe, std::less<>> _effects;
    std::map<std::string, MusicRecipe, std::less<>> _music;
};

}  // namespace engine
