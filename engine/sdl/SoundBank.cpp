/*
 * Turns the sound file's JSON into lists of notes, kept by name for lookup. Load fetches the text
 * and hands it to Parse, which reads effects through ReadEffect and AddNotes and leaves music to
 * ArrangeMusic. Steps, levels and echo settings out of range are pulled into range, while an
 * effect whose notes cannot be read is dropped on its own, so the rest of the bank survives. Parse
 * fills the two maps, and the lookups after it only read them.
 */
#include "engine/sdl/SoundBank.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

#include "engine/resources/Resources.h"
#include "engine/sdl/MusicArranger.h"
#include "engine/sdl/NoteName.h"
#include "engine/sdl/SynthNoteJson.h"
#include "engine/util/Json.h"
#include "engine/util/Log.h"

namespace engine {

namespace {

// Counted before echoes are added: with the most repeats, 6, a full effect grows to 512 * 7 = 3584
// notes.
constexpr size_t kMostEffectNotes = 512;

// One note, or the notes of a run; false when something in it is not a note.
bool AddNotes(const nlohmann::json& item, std::vector<SynthNote>& notes) {
    SynthNote base;
    if (!ReadSynthNote(item, base)) return false;
    std::string seq;
    if (!json::Read(item, "seq", seq)) {
        notes.push_back(base);
        return true;
    }
    double step = 0.1, spread = 0;
    json::Read(item, "step", step);
    json::Read(item, "spread", spread);
    // The finite test comes first because clamp lets NaN through.
    step = std::isfinite(step) ? std::clamp(step, 0.0, 10.0) : 0.1;
    spread = std::isfinite(spread) ? std::clamp(spread, 0.0, 1.0) : 0.0;
    std::istringstream words(seq);
    int index = 0;
    for (std::string word; words >> word; ++index) {
        // A rest still advances index, so it takes up a step: "C5 r G5" at step 0.1 starts its
        // notes at 0 and 0.2 seconds after the base start.
        if (word == "r") continue;
        const std::optional<int> number = NoteNumberNamed(word);
        if (!number) return false;
        SynthNote note = base;
        // The glide is kept as a ratio, so the notes of the run slide by the same interval: a base
        // of 400 to 800 makes a note at 500 end at 1000. An end of 0 means no glide.
        const double ratio = note.frequencyEnd > 0 ? note.frequencyEnd / note.frequency : 0;
        note.start = base.start + index * step;
        note.frequency = NoteFrequency(*number);
        note.frequencyEnd = ratio > 0 ? note.frequency * ratio : 0;
        // Rests count towards the alternation too, since it follows index.
        if (spread > 0) note.pan = std::clamp(base.pan + (index % 2 == 0 ? -spread : spread), -1.0, 1.0);
        note.seed = base.seed + static_cast<uint32_t>(index);
        notes.push_back(note);
    }
    return true;
}

std::optional<EffectRecipe> ReadEffect(const nlohmann::json& value) {
    const nlohmann::json* items = json::Member(value, "notes");
    if (!items || !items->is_array()) return std::nullopt;
    EffectRecipe recipe;
    for (const nlohmann::json& item : *items) {
        if (!AddNotes(item, recipe.notes)) return std::nullopt;
        if (recipe.notes.size() > kMostEffectNotes) return std::nullopt;
    }
    if (recipe.notes.empty()) return std::nullopt;
    if (json::Read(value, "level", recipe.level)) {
        recipe.level = std::isfinite(recipe.level) ? std::clamp(recipe.level, 0.0, 2.0) : 1.0;
    }
    // Echoes: the notes again, later, softer and alternately to either side.
    if (const nlohmann::json* echo = json::Member(value, "echo")) {
        double delay = 0, gain = 0;
        int repeats = 0;
        json::Read(*echo, "delay", delay);
        json::Read(*echo, "gain", gain);
        json::Read(*echo, "repeats", repeats);
        delay = std::isfinite(delay) ? std::clamp(delay, 0.0, 2.0) : 0.0;
        gain = std::isfinite(gain) ? std::clamp(gain, 0.0, 0.95) : 0.0;
        repeats = std::clamp(repeats, 0, 6);
        // Fixed before the loop, which appends to the same list; otherwise echoes would be echoed
        // in turn.
        const size_t dry = recipe.notes.size();
        for (int r = 1; r <= repeats && delay > 0; ++r) {
            for (size_t i = 0; i < dry; ++i) {
                SynthNote note = recipe.notes[i];
                note.start += r * delay;
                // With gain 0.4 the first echo has 0.4 of the amplitude and the second 0.16.
                note.amplitude *= std::pow(gain, r);
                note.pan = std::clamp(note.pan + (r % 2 == 1 ? 0.4 : -0.4), -1.0, 1.0);
                recipe.notes.push_back(note);
            }
        }
    }
    constexpr double longest = SoundBank::kLongestEffect;
    // Late notes go first, so that the time left below is above zero: a note at 7.5 lasting 2
    // seconds is cut to 0.5.
    std::erase_if(recipe.notes, [](const SynthNote& n) { return n.start >= longest; });
    for (SynthNote& note : recipe.notes) note.length = std::min(note.length, longest - note.start);
    return recipe;
}

}  // namespace

SoundBank SoundBank::Load(std::string_view resourcePath) {
    const std::optional<std::string> text = Resources::LoadText(resourcePath);
    if (!text) {
        Log::Info("No sound file at {}: every sound is made from its name", resourcePath);
        return {};
    }
    return Parse(*text, resourcePath);
}

SoundBank SoundBank::Parse(std::string_view text, std::string_view source) {
    SoundBank bank;
    const std::optional<nlohmann::json> root = json::Parse(text);
    if (!root || !root->is_object()) {
        Log::Warning("{} is not a JSON object; every sound is made from its name", source);
        return bank;
    }
    if (const nlohmann::json* effects = json::Member(*root, "effects"); effects && effects->is_object()) {
        for (const auto& [name, value] : effects->items()) {
            if (std::optional<EffectRecipe> recipe = ReadEffect(value)) {
                bank._effects.emplace(name, std::move(*recipe));
            } else {
                Log::Warning("{}: the effect {} is not a list of notes; it is left out", source, name);
            }
        }
    }
    if (const nlohmann::json* music = json::Member(*root, "music"); music && music->is_object()) {
        for (const auto& [name, value] : music->items()) {
            if (std::optional<ArrangedMusic> arranged = ArrangeMusic(value, name)) {
                bank._music.emplace(name, MusicRecipe{std::move(arranged->notes), arranged->loopSeconds,
                                                      arranged->gain});
            }
        }
    }
    return bank;
}

// Null for an unknown name. The pointer leads into the bank's own map and must not outlive it.
const EffectRecipe* SoundBank::Effect(std::string_view name) const {
    auto it = _effects.find(name);
    return it == _effects.end() ? nullptr : &it->second;
}

const MusicRecipe* SoundBank::Music(std::string_view name) const {
    auto it = _music.find(name);
    return it == _music.end() ? nullptr : &it->second;
}

// Sorted, because the map keeps its keys in order.
std::vector<std::string> SoundBank::EffectNames() const {
    std::vector<std::string> names;
    for (const auto& [name, recipe] : _effects) names.push_back(name);
    return names;
}

std::vector<std::string> SoundBank::MusicNames() const {
    std::vector<std::string> names;
    for (const auto& [name, recipe] : _music) names.push_back(name);
    return names;
}

}  // namespace engine
