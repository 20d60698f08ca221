/*
 * Reads a JSON recipe into sections of parsed chords, melody tokens and step patterns, then walks
 * the form and writes each named section out as timed synth notes on one running clock in seconds.
 * Run drives it in a fixed order: tempo and metre first, since all lengths derive from them, then
 * the voices and patterns, then the sections, and last the form. PlaySection gets a start time and
 * passes its notes through Add, which filters and caps them. Numbers from the recipe are clamped
 * to a range on the way in, so the playing code can divide by them and loop over them without
 * checking again.
 */
#include "engine/sdl/MusicArranger.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>

#include "engine/sdl/NoteName.h"
#include "engine/sdl/SynthNoteJson.h"
#include "engine/util/Json.h"
#include "engine/util/Log.h"

namespace engine {

namespace {

constexpr int kStepsPerBeat = 2;  // patterns are written in eighth notes
constexpr size_t kMostSections = 32;
constexpr size_t kLongestForm = 64;
constexpr int kMostBars = 64;
constexpr double kLongestLoop = 240;  // seconds
// A bound for the whole piece, not for one section; Add enforces it.
constexpr size_t kMostNotes = 12000;
constexpr double kShortestBeats = 0.25;  // a sixteenth: shorter notes would only pile up on the mixer

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream in{std::string(text)};
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Spaces may group a pattern for reading, but each character left counts as one step, so "x...
// x..." must become eight characters before it is indexed.
std::string Squeezed(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c != ' ') out += c;
    }
    return out;
}

// A name that cannot be parsed counts as absent. The clamp applies only to a note that was read:
// "C-1" is number 0 and becomes 12, while the fallback is returned as it is.
int NoteOr(const nlohmann::json* object, const char* key, int fallback) {
    std::string name;
    if (object && json::Read(*object, key, name)) {
        if (const std::optional<int> n = NoteNumberNamed(name)) return std::clamp(*n, 12, 108);
    }
    return fallback;
}

// The voice's note settings over the defaults given.
SynthNote Voice(const nlohmann::json& recipe, const char* key, SynthNote defaults) {
    if (const nlohmann::json* voice = json::Member(recipe, key)) ReadSynthNote(*voice, defaults);
    // A start time in the recipe would mean nothing here, as PlaySection places each note itself.
    defaults.start = 0;
    return defaults;
}

// The note of pitch class `pc` in [low, low + 12).
int Place(int pc, int low) {
    // The second "+ 12" is there because % keeps the sign of a negative difference in C++. For pc
    // 4 and low 55: -51 % 12 is -3, plus 12 is 9, so the result is 64, the first E at or above 55.
    return low + ((pc - low) % 12 + 12) % 12;
}

// The gap between repeats is in beats, so echoes follow the tempo. The gain applies once per
// repeat: at 0.3 the first echo has 0.3 of the note's amplitude and the second 0.09.
struct Echo {
    double beats = 0;
    double gain = 0;
    int repeats = 0;
};

// One parsed section, reused each time the form names it, so nothing in it depends on when it is
// played. A stored section has at least one bar, and each bar at least one chord; ChordAt and the
// pad's division by the chord count rely on that.
struct Section {
    std::vector<std::vector<Chord>> bars;  // each bar split evenly between its chords
    std::vector<std::pair<std::optional<int>, double>> melody;  // note (none: rest) and beats
    std::map<std::string, std::string> patterns;
};

// Holds the state for arranging one recipe. It keeps a reference to the recipe, which must outlive
// it, and Run moves the result out, so an instance serves for a single run.
class Arranger {
public:
    Arranger(const nlohmann::json& recipe, std::string_view name) : _recipe(recipe), _name(name) {}

    std::optional<ArrangedMusic> Run();

private:
    bool ReadSections();
    std::vector<std::string> Form() const;
    void PlaySection(const Section& section, double at);
    const Chord* ChordAt(const Section& section, int step) const;
    std::string Pattern(const Section& section, const std::string& part) const;
    void Add(SynthNote note);

    const nlohmann::json& _recipe;
    std::string _name;
    // Seconds per beat; 0.625 is 60 / 96, the default tempo.
    double _beat = 0.625;
    int _beatsPerBar = 4;
    // Must stay _beatsPerBar * kStepsPerBeat: PlaySection takes its step count from this and the
    // pad its times from the beats, and the two have to end together.
    int _stepsPerBar = 8;
    std::map<std::string, Section> _sections;
    std::map<std::string, std::string> _patterns;
    SynthNote _melody, _pad, _bass, _arp;
    // The lows are note numbers (G3, E2 and C5) and mark the bottom of the octave into which Place
    // folds a chord tone.
    int _transpose = 0, _padLow = 55, _bassLow = 40, _arpLow = 72;
    // _ring is in seconds and lets a melody note sound past its written length; _detune is in
    // hundredths of a semitone.
    double _ring = 0.12, _detune = 0;
    double _kick = 0, _snare = 0, _hat = 0;
    Echo _echo;
    // Counts noise hits, so each one gets its own seed.
    uint32_t _hits = 0;
    ArrangedMusic _out;
};

bool Arranger::ReadSections() {
    const nlohmann::json* sections = json::Member(_recipe, "sections");
    if (!sections || !sections->is_object()) return false;
    for (const auto& [key, value] : sections->items()) {
        if (_sections.size() >= kMostSections) break;
        Section section;
        std::string chords, melody;
        json::Read(value, "chords", chords);
        for (const std::string& bar : Words(chords)) {
            if (static_cast<int>(section.bars.size()) >= kMostBars) break;
            std::vector<Chord> split;
            std::istringstream parts(bar);
            // A comma splits the bar: "F,G" gives each chord half. An unknown name is dropped and
            // the others share its time, so "F,?" is F for the whole bar.
            for (std::string part; std::getline(parts, part, ',');) {
                if (const std::optional<Chord> chord = ChordNamed(part)) {
                    split.push_back(*chord);
                } else {
                    Log::Warning("music {}: section {} has an unknown chord '{}'", _name, key, part);
                }
            }
            // With no chord understood, C major fills the bar. Dropping the bar instead would
            // shorten the section and shift the melody against the harmony.
            if (split.empty()) split.push_back(Chord{0, {0, 4, 7}});
            section.bars.push_back(std::move(split));
        }
        // Without bars a section has no length. It is not stored, so a form that names it gets the
        // warning about a section that does not exist.
        if (section.bars.empty()) continue;
        json::Read(value, "melody", melody);
        for (const std::string& token : Words(melody)) {
            const size_t colon = token.find(':');
            double beats = 1;
            if (colon != std::string::npos) {
                // std::stod throws on text that is no number and on values out of range; either
                // way the note gets one beat and the piece still plays.
                try {
                    beats = std::stod(token.substr(colon + 1));
                } catch (...) {
                    beats = 1;
                }
            }
            // std::stod also accepts "nan" and "inf", which the catch does not see.
            if (!std::isfinite(beats) || beats <= 0) beats = 1;
            beats = std::max(beats, kShortestBeats);
            // Without a colon the position is npos, so the whole token is the pitch and "E5" lasts
            // one beat.
            const std::string pitch = token.substr(0, colon);
            std::optional<int> note;
            if (pitch != "r") {
                note = NoteNumberNamed(pitch);
                if (!note) Log::Warning("music {}: section {} has an unknown note '{}'", _name, key, pitch);
            }
            // An unknown note is stored without a pitch, just like a rest. It keeps its beats, so
            // the notes after it stay in time.
            section.melody.emplace_back(note, std::min(beats, 64.0));
        }
        for (const char* part : {"bass", "arp", "kick", "snare", "hat"}) {
            std::string pattern;
            if (json::Read(value, part, pattern)) section.patterns[part] = Squeezed(pattern);
        }
        _sections[key] = std::move(section);
    }
    return !_sections.empty();
}

std::vector<std::string> Arranger::Form() const {
    std::vector<std::string> form;
    const nlohmann::json* value = json::Member(_recipe, "form");
    if (value && value->is_string()) {
        form = Words(value->get<std::string>());
    } else if (value && value->is_array()) {
        for (const nlohmann::json& item : *value) {
            if (item.is_string()) form.push_back(item.get<std::string>());
        }
    }
    // Cut without a warning; names past the limit are not played.
    if (form.size() > kLongestForm) form.resize(kLongestForm);
    return form;
}

// The section's own entry wins even when it is "-" or empty, which is how a section silences a
// part that the piece has a pattern for. Callers take an empty result to mean that the part is
// off, and must check it before taking a step modulo the length.
std::string Arranger::Pattern(const Section& section, const std::string& part) const {
    auto own = section.patterns.find(part);
    const std::string* pattern = nullptr;
    if (own != section.patterns.end()) {
        pattern = &own->second;
    } else if (auto piece = _patterns.find(part); piece != _patterns.end()) {
        pattern = &piece->second;
    }
    if (!pattern || *pattern == "-") return {};
    return *pattern;
}

const Chord* Arranger::ChordAt(const Section& section, int step) const {
    const int bar = step / _stepsPerBar;
    if (bar >= static_cast<int>(section.bars.size())) return nullptr;
    const std::vector<Chord>& chords = section.bars[static_cast<size_t>(bar)];
    const int within = step % _stepsPerBar;
    // Integer division shares the steps out between the chords. With 8 steps and 2 chords, step 3
    // gives 6 / 8 = 0 and step 4 gives 8 / 8 = 1; with 3 chords the shares are 3, 3 and 2 steps.
    const size_t index = static_cast<size_t>(within) * chords.size() / static_cast<size_t>(_stepsPerBar);
    return &chords[std::min(index, chords.size() - 1)];
}

// The one way into the output. Dropping notes without amplitude is what keeps a drum at level 0
// silent even when it has a pattern. Once the cap is reached, further notes are dropped without a
// warning.
void Arranger::Add(SynthNote note) {
    if (_out.notes.size() < kMostNotes && note.length > 0 && note.amplitude > 0) _out.notes.push_back(note);
}

void Arranger::PlaySection(const Section& section, double at) {
    const double step = _beat / kStepsPerBeat;
    const int steps = static_cast<int>(section.bars.size()) * _stepsPerBar;
    // Equals the length by which Run moves its clock, so the next section starts exactly here.
    const double sectionEnd = at + steps * step;

    // Pad: each chord held through its share of the bar, voiced close together above the pad's low note.
    for (size_t bar = 0; bar < section.bars.size(); ++bar) {
        const auto& chords = section.bars[bar];
        const double share = _beatsPerBar * _beat / static_cast<double>(chords.size());
        for (size_t c = 0; c < chords.size(); ++c) {
            const double start = at + bar * _beatsPerBar * _beat + c * share;
            for (int interval : chords[c].intervals) {
                SynthNote note = _pad;
                note.start = start;
                // The release is added to the share, so a chord fades out under the start of the
                // next one instead of leaving a gap.
                note.length = share + note.release;
                // Each tone is folded into the octave above the low note on its own, so chords
                // come out inverted and close together. F major over 55 becomes 57, 60 and 65 (A,
                // C, F), not a stack on its root.
                const int n = Place((chords[c].root + interval) % 12, _padLow);
                if (_detune > 0) {
                    // Two copies, one slightly flat on the left and one slightly sharp on the
                    // right. A detune of 4 puts them 0.04 semitones either side of n.
                    for (int side : {-1, 1}) {
                        note.frequency = NoteFrequency(n + side * _detune / 100.0);
                        note.pan = side * 0.3;
                        Add(note);
                    }
                } else {
                    note.frequency = NoteFrequency(n);
                    Add(note);
                }
            }
        }
    }

    // Bass: a hit lasts until the next hit or silence.
    const std::string bass = Pattern(section, "bass");
    for (int s = 0; s < steps && !bass.empty(); ++s) {
        // The pattern wraps over the section's steps, not over each bar: six characters against
        // eight steps shift by two steps with every bar.
        const char c = bass[static_cast<size_t>(s) % bass.size()];
        const Chord* chord = ChordAt(section, s);
        // Other characters start nothing: "_" ends the note before it, and a "." that follows no
        // hit is silent.
        if (!chord || (c != 'R' && c != '3' && c != '5' && c != '8')) continue;
        // Looks ahead over the dots, wrapping as above but stopping at the section's end. In
        // "R...5..." the R at step 0 ends at step 4. The pitch stays that of the chord at the hit,
        // even if the chord changes under the dots.
        int end = s + 1;
        while (end < steps && bass[static_cast<size_t>(end) % bass.size()] == '.') ++end;
        int offset = 0;
        // The second interval, whatever the chord has there: 3 in a minor chord, 5 in a sus4.
        if (c == '3' && chord->intervals.size() > 1) offset = chord->intervals[1];
        if (c == '5' && chord->intervals.size() > 2) offset = chord->intervals[2];
        if (c == '8') offset = 12;
        SynthNote note = _bass;
        note.start = at + s * step;
        note.length = (end - s) * step + note.release * 0.5;
        // The offset is added after the root is placed, so the third, fifth and octave lie above
        // the root and may pass the octave that starts at _bassLow.
        note.frequency = NoteFrequency(Place(chord->root, _bassLow) + offset);
        Add(note);
    }

    // Arpeggio over the chord's tones, alternating sides.
    const std::string arp = Pattern(section, "arp");
    for (int s = 0; s < steps && !arp.empty(); ++s) {
        const char c = arp[static_cast<size_t>(s) % arp.size()];
        const Chord* chord = ChordAt(section, s);
        if (!chord || c < '1' || c > '9') continue;
        std::vector<int> tones;
        // Two octaves of tones give a triad six to choose from. C major over 72 is 72, 76, 79, 84,
        // 88 and 91, so "4" plays 84.
        for (int octave = 0; octave < 2; ++octave) {
            for (int interval : chord->intervals) tones.push_back(Place((chord->root + interval) % 12, _arpLow) + 12 * octave);
        }
        // Folding can leave the root above the other tones, so the digits count by pitch, not by
        // chord degree: for F major over 72, "1" is the C at 72.
        std::sort(tones.begin(), tones.end());
        SynthNote note = _arp;
        note.start = at + s * step;
        // A digit past the last tone plays the highest one: "9" on a triad is the sixth tone.
        note.frequency = NoteFrequency(tones[std::min<size_t>(static_cast<size_t>(c - '1'), tones.size() - 1)]);
        // Only the size of the recipe's pan matters; even steps go left and odd ones right.
        note.pan = (s % 2 == 0 ? -1 : 1) * std::fabs(_arp.pan);
        Add(note);
    }

    // Drums, quiet and short: a round kick, a brushed snare, a ticking hat.
    const auto drum = [&](const char* part, auto&& hit) {
        const std::string pattern = Pattern(section, part);
        for (int s = 0; s < steps && !pattern.empty(); ++s) {
            const char c = pattern[static_cast<size_t>(s) % pattern.size()];
            if (c == 'x' || c == 'o') hit(at + s * step, c == 'x' ? 1.0 : 0.55);
        }
    };
    drum("kick", [&](double t, double level) {
        Add({.start = t, .length = 0.3, .wave = SynthWave::Sine, .frequency = 110, .frequencyEnd = 42,
             .amplitude = _kick * level, .attack = 0.002, .decay = 9, .release = 0.05});
    });
    drum("snare", [&](double t, double level) {
        // Two layers: noise with a new seed per hit, and a short falling tone at half the level.
        Add({.start = t, .length = 0.18, .wave = SynthWave::Noise, .frequency = 5200, .amplitude = _snare * level,
             .pan = 0.1, .attack = 0.002, .decay = 20, .release = 0.04, .seed = ++_hits});
        Add({.start = t, .length = 0.09, .wave = SynthWave::Sine, .frequency = 196, .frequencyEnd = 160,
             .amplitude = _snare * level * 0.5, .attack = 0.002, .decay = 30, .release = 0.02});
    });
    drum("hat", [&](double t, double level) {
        Add({.start = t, .length = 0.05, .wave = SynthWave::Noise, .frequency = 15000, .amplitude = _hat * level,
             .pan = -0.25, .attack = 0.001, .decay = 70, .release = 0.015, .seed = ++_hits});
    });

    // Melody, with its echoes on alternate sides.
    double t = at;
    for (const auto& [pitch, beats] : section.melody) {
        const double length = beats * _beat;
        // The tolerance absorbs rounding in the summed lengths; without it a melody that fills its
        // section exactly could let one more token through. Trailing rests that start past the end
        // also bring the warning.
        if (t >= sectionEnd - 1e-9) {
            Log::Warning("music {}: a melody runs past the end of its section; the rest is left out", _name);
            break;
        }
        if (pitch) {
            SynthNote note = _melody;
            note.start = t;
            // A note that crosses the section's end is cut there, and the ring is added after the
            // cut, so it may sound a little into what follows.
            note.length = std::min(length, sectionEnd - t) + _ring;
            note.frequency = NoteFrequency(*pitch + _transpose);
            Add(note);
            // Echoes copy the finished note, so they share its length and transposed pitch. They
            // are not cut at the section's end.
            for (int r = 1; r <= _echo.repeats; ++r) {
                SynthNote echo = note;
                echo.start = t + r * _echo.beats * _beat;
                echo.amplitude *= std::pow(_echo.gain, r);
                echo.pan = (r % 2 == 1 ? 0.45 : -0.45);
                Add(echo);
            }
        }
        // Rests move the clock too, so this stays outside the pitch check.
        t += length;
    }
}

std::optional<ArrangedMusic> Arranger::Run() {
    double tempo = 96;
    json::Read(_recipe, "tempo", tempo);
    // std::clamp would let a NaN through, since its comparisons are all false, hence the finite
    // check first, here and for the other fractional settings.
    tempo = std::isfinite(tempo) ? std::clamp(tempo, 40.0, 240.0) : 96.0;
    _beat = 60.0 / tempo;
    json::Read(_recipe, "beatsPerBar", _beatsPerBar);
    _beatsPerBar = std::clamp(_beatsPerBar, 2, 8);
    _stepsPerBar = _beatsPerBar * kStepsPerBeat;
    json::Read(_recipe, "gain", _out.gain);
    _out.gain = std::isfinite(_out.gain) ? std::clamp(_out.gain, 0.0, 1.0) : 1.0;

    _melody = Voice(_recipe, "melody",
                    {.wave = SynthWave::Pluck, .amplitude = 0.3, .attack = 0.005, .decay = 2.5, .release = 0.08});
    _pad = Voice(_recipe, "pad", {.wave = SynthWave::Triangle, .amplitude = 0.05, .attack = 0.3, .release = 0.4});
    _bass = Voice(_recipe, "bass",
                  {.wave = SynthWave::Triangle, .amplitude = 0.25, .attack = 0.006, .decay = 1.5, .release = 0.06});
    _arp = Voice(_recipe, "arp",
                 {.wave = SynthWave::Bell, .amplitude = 0.05, .pan = 0.4, .attack = 0.002, .decay = 6,
                  .release = 0.05, .fmRatio = 2, .fmIndex = 1.2});
    // Needs _beat to be set already. Add drops notes without a length, so an arpeggio left at zero
    // would not sound at all.
    if (_arp.length <= 0) _arp.length = _beat;
    const nlohmann::json* melody = json::Member(_recipe, "melody");
    if (melody) {
        json::Read(*melody, "transpose", _transpose);
        _transpose = std::clamp(_transpose, -36, 36);
        json::Read(*melody, "ring", _ring);
        _ring = std::isfinite(_ring) ? std::clamp(_ring, 0.0, 1.0) : 0.12;
        if (const nlohmann::json* echo = json::Member(*melody, "echo")) {
            json::Read(*echo, "beats", _echo.beats);
            json::Read(*echo, "gain", _echo.gain);
            json::Read(*echo, "repeats", _echo.repeats);
            _echo.beats = std::isfinite(_echo.beats) ? std::clamp(_echo.beats, 0.0, 8.0) : 0.0;
            _echo.gain = std::isfinite(_echo.gain) ? std::clamp(_echo.gain, 0.0, 0.95) : 0.0;
            _echo.repeats = std::clamp(_echo.repeats, 0, 6);
        }
    }
    const nlohmann::json* pad = json::Member(_recipe, "pad");
    _padLow = NoteOr(pad, "low", _padLow);
    if (pad) json::Read(*pad, "detune", _detune);
    _detune = std::isfinite(_detune) ? std::clamp(_detune, 0.0, 50.0) : 0.0;
    _bassLow = NoteOr(json::Member(_recipe, "bass"), "low", _bassLow);
    _arpLow = NoteOr(json::Member(_recipe, "arp"), "low", _arpLow);
    if (const nlohmann::json* drums = json::Member(_recipe, "drums")) {
        json::Read(*drums, "kick", _kick);
        json::Read(*drums, "snare", _snare);
        json::Read(*drums, "hat", _hat);
        for (double* level : {&_kick, &_snare, &_hat}) *level = std::isfinite(*level) ? std::clamp(*level, 0.0, 1.0) : 0.0;
    }
    if (const nlohmann::json* patterns = json::Member(_recipe, "patterns"); patterns && patterns->is_object()) {
        for (const auto& [part, value] : patterns->items()) {
            // Squeezed like the sections' own patterns, so Pattern can return either kind.
            if (value.is_string()) _patterns[part] = Squeezed(value.get<std::string>());
        }
    }

    if (!ReadSections()) {
        Log::Warning("music {} has no sections with chords; it is left out", _name);
        return std::nullopt;
    }
    double at = 0;
    for (const std::string& name : Form()) {
        auto section = _sections.find(name);
        if (section == _sections.end()) {
            Log::Warning("music {}: the form names a section '{}' that does not exist", _name, name);
            // The clock does not move for an unknown name, so the next section follows without a
            // gap.
            continue;
        }
        const double length = static_cast<double>(section->second.bars.size()) * _beatsPerBar * _beat;
        // Tested before playing, so the loop ends on a section boundary. At tempo 96 in four, a
        // bar takes 2.5 s and 96 bars fit exactly.
        if (at + length > kLongestLoop) {
            Log::Warning("music {} is longer than {} s; the form is cut there", _name, kLongestLoop);
            break;
        }
        PlaySection(section->second, at);
        at += length;
    }
    // Reached with an empty form, with no known name in it, or when the first known section alone
    // is over the limit.
    if (at <= 0) {
        Log::Warning("music {} has no playable form; it is left out", _name);
        return std::nullopt;
    }
    _out.loopSeconds = at;
    // _out is a member, so a plain return would copy all the notes.
    return std::move(_out);
}

}  // namespace

std::optional<ArrangedMusic> ArrangeMusic(const nlohmann::json& recipe, std::string_view name) {
    if (!recipe.is_object()) return std::nullopt;
    return Arranger(recipe, name).Run();
}

}  // namespace engine
