/*
 * Overlays the members of a JSON object on a note that already holds defaults or earlier settings.
 * A name that is not recognised makes the result false but does not stop the reading, so the
 * members after it still take effect.
 */
#include "engine/sdl/SynthNoteJson.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/sdl/NoteName.h"
#include "engine/util/Json.h"

namespace engine {

namespace {

void ReadClamped(const nlohmann::json& object, const char* key, double& out, double low, double high) {
    // Infinities and NaN become the lower limit; the test is needed because std::clamp would hand
    // a NaN straight back.
    if (json::Read(object, key, out)) out = std::isfinite(out) ? std::clamp(out, low, high) : low;
}

// A pitch given by name ("note") or in hertz ("hz"); false when the name is no note.
bool ReadPitch(const nlohmann::json& object, const char* nameKey, const char* hzKey, double& out) {
    std::string name;
    if (json::Read(object, nameKey, name)) {
        const std::optional<int> number = NoteNumberNamed(name);
        if (!number) return false;
        out = NoteFrequency(*number);
    }
    // Read after the name, so hertz win when both are given. A name that is no note returns before
    // this and leaves the pitch as it was.
    ReadClamped(object, hzKey, out, 0.0, 20000.0);
    return true;
}

}  // namespace

bool ReadSynthNote(const nlohmann::json& object, SynthNote& note) {
    if (!object.is_object()) return false;
    bool ok = true;
    std::string wave;
    if (json::Read(object, "wave", wave)) {
        if (const std::optional<SynthWave> named = SynthWaveNamed(wave)) {
            note.wave = *named;
        } else {
            ok = false;
        }
    }
    // ReadPitch stands before `&& ok` so that it runs even after an earlier failure; the other way
    // round, a bad wave name would skip the pitch.
    ok = ReadPitch(object, "note", "hz", note.frequency) && ok;
    ok = ReadPitch(object, "to", "toHz", note.frequencyEnd) && ok;
    ReadClamped(object, "at", note.start, 0.0, 600.0);
    ReadClamped(object, "len", note.length, 0.0, kLongestSynthNote);
    ReadClamped(object, "amp", note.amplitude, 0.0, 1.0);
    ReadClamped(object, "pan", note.pan, -1.0, 1.0);
    ReadClamped(object, "attack", note.attack, 0.0, kLongestSynthNote);
    ReadClamped(object, "decay", note.decay, 0.0, 1000.0);
    ReadClamped(object, "release", note.release, 0.0, kLongestSynthNote);
    ReadClamped(object, "fmRatio", note.fmRatio, 0.0, 16.0);
    ReadClamped(object, "fmIndex", note.fmIndex, 0.0, 16.0);
    int64_t seed = 0;
    // Keeps the low 32 bits, so a negative seed works too: -1 becomes 4294967295.
    if (json::Read(object, "seed", seed)) note.seed = static_cast<uint32_t>(seed);
    return ok;
}

}  // namespace engine
