#pragma once
// Pitches and chords written the way musicians write them: "C4" is middle C, "F#5" and "Bb3" carry a sharp
// or a flat; a chord is its root with an optional kind: "C", "Am", "G7", "Fmaj7", "Dm7", "Dsus4", "Gsus2".
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// MIDI-style note numbers: 60 is middle C, 69 the A of 440 Hz.
std::optional<int> NoteNumberNamed(std::string_view name);
double NoteFrequency(double noteNumber);

struct Chord {
    int root = 0;                // pitch class, 0 = C .. 11 = B
    std::vector<int> intervals;  // semitones above the root, the root (0) first
};
std::optional<Chord> ChordNamed(std::string_view name);

}  // namespace engine
