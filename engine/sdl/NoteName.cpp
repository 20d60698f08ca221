#include "engine/sdl/NoteName.h"

#include <array>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// The pitch class of a letter with its sharps and flats, and how many characters they took.
std::optional<std::pair<int, size_t>> PitchClass(std::string_view text) {
    if (text.empty()) return std::nullopt;
    static constexpr std::array<int, 7> kLetters{9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const char letter = text[0];
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int pc = kLetters[static_cast<size_t>(letter - 'A')];
    size_t used = 1;
    while (used < text.size() && (text[used] == '#' || text[used] == 'b')) {
        pc += text[used] == '#' ? 1 : -1;
        ++used;
    }
    return std::make_pair(((pc % 12) + 12) % 12, used);
}

}  // namespace

std::optional<int> NoteNumberNamed(std::string_view name) {
    const auto pc = PitchClass(name);
    if (!pc) return std::nullopt;
    // The octave may be negative ("C-1"); the letter's accidentals count from its own octave, so "Cb4" is
    // the B just below middle C.
    std::string_view rest = name.substr(pc->second);
    bool negative = false;
    if (!rest.empty() && rest[0] == '-') {
        negative = true;
        rest.remove_prefix(1);
    }
    if (rest.empty() || rest.size() > 1 || rest[0] < '0' || rest[0] > '9') return std::nullopt;
    const int octave = (negative ? -1 : 1) * (rest[0] - '0');
    int accidental = 0;
    for (size_t i = 1; i < pc->second; ++i) accidental += name[i] == '#' ? 1 : -1;
    static constexpr std::array<int, 7> kLetters{9, 11, 0, 2, 4, 5, 7};
    return 12 * (octave + 1) + kLetters[static_cast<size_t>(name[0] - 'A')] + accidental;
}

double NoteFrequency(double noteNumber) {
    return 440.0 * std::pow(2.0, (noteNumber - 69.0) / 12.0);
}

std::optional<Chord> ChordNamed(std::string_view name) {
    const auto pc = PitchClass(name);
    if (!pc) return std::nullopt;
    static constexpr std::array<std::pair<std::string_view, std::array<int, 4>>, 8> kKinds{{
        {"", {0, 4, 7, -1}},
        {"m", {0, 3, 7, -1}},
        {"7", {0, 4, 7, 10}},
        {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}},
        {"sus4", {0, 5, 7, -1}},
        {"sus2", {0, 2, 7, -1}},
        {"dim", {0, 3, 6, -1}},
    }};
    const std::string_view kind = name.substr(pc->second);
    for (const auto& [text, intervals] : kKinds) {
        if (text != kind) continue;
        Chord chord{pc->first, {}};
        for (int i : intervals) {
            if (i >= 0) chord.intervals.push_back(i);
        }
        return chord;
    }
    return std::nullopt;
}

}  // namespace engine
