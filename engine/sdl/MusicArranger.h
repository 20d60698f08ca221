#pragma once
// Turns a piece of music written as a lead sheet into notes: sections with one chord a bar and a melody,
// played in the order of the form by a melody voice, a soft pad, a bass and light drums. Patterns are one
// character per eighth note and repeat through the section:
//   bass  "R" root, "3" third, "5" fifth, "8" octave, "." keeps the note ringing, "_" silence
//   arp   "1" .. "4": the chord's tones upwards from the arp's low note, "." nothing
//   kick, snare, hat  "x" a hit, "o" a soft hit, anything else nothing
// A recipe:
//   {"tempo": 96, "beatsPerBar": 4, "gain": 0.8,
//    "melody": {note settings, "transpose": -12, "ring": 0.12, "echo": {"beats": 0.75, "gain": 0.3, "repeats": 2}},
//    "pad": {note settings, "low": "G3", "detune": 4}, "bass": {note settings, "low": "E2"},
//    "arp": {note settings, "low": "C5"}, "drums": {"kick": 0.3, "snare": 0.1, "hat": 0.04},
//    "patterns": {"bass": "R...5...", "kick": "x...x...", ...},
//    "sections": {"A": {"chords": "C Am F,G C", "melody": "E5:1 G5:1 r:2 ...", "hat": "x.x.x.x."}, ...},
//    "form": "A A B A"}
// A section's own patterns replace the piece's; "-" turns a part off for the section. Melody tokens are
// NOTE:BEATS or r:BEATS (a rest).
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/sdl/SynthNote.h"

namespace engine {

struct ArrangedMusic {
    std::vector<SynthNote> notes;
    double loopSeconds = 0;
    double gain = 1;
};

// Nothing when the recipe has no playable form; smaller faults (an unknown chord, a melody that overruns
// its section) are logged and worked around.
std::optional<ArrangedMusic> ArrangeMusic(const nlohmann::json& recipe, std::string_view name);

}  // namespace engine
