#pragma once
// Reading note settings from a sound file. Every member is optional and keeps the value already in the
// note; numbers are clamped to what a note can sensibly hold, so a bad file gives odd sounds, never a
// stall or a crash:
//   "at", "len" (seconds), "wave" ("sine", "triangle", "soft", "pluck", "bell", "noise"),
//   "note" ("A4") or "hz", and "to" or "toHz" for a glide, "amp", "pan", "attack", "decay", "release",
//   "fmRatio", "fmIndex", "seed".
#include <nlohmann/json.hpp>

#include "engine/sdl/SynthNote.h"

namespace engine {

// The longest note a sound file may ask for, in seconds.
inline constexpr double kLongestSynthNote = 20.0;

// False (and `note` partly read) when a member names a wave or a pitch that does not exist.
bool ReadSynthNote(const nlohmann::json& object, SynthNote& note);

}  // namespace engine
