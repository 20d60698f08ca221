/*
 * Turns the JSON sound table into a list of AudioItem rows. Load fetches the text through
 * Resources and passes it to Parse, which also accepts text directly. An absent resource, a root
 * that is not an object or a missing row array gives an error Result, while a bad row costs only
 * itself. Accepted rows keep their file order, and duplicate sounds are left for the reader of the
 * list to settle.
 */
#include "foundation/AudioConfigSO.h"

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "engine/util/Json.h"
#include "engine/util/Log.h"

namespace {

// Pairs each id from 0 to SoundIdCount - 1 with its name, which relies on the SoundId values being
// contiguous from 0.
std::array<std::pair<SoundId, std::string_view>, SoundIdCount> SoundNames() {
    std::array<std::pair<SoundId, std::string_view>, SoundIdCount> names{};
    for (int i = 0; i < SoundIdCount; ++i) {
        const auto id = static_cast<SoundId>(i);
        names[static_cast<size_t>(i)] = {id, SoundIdName(id)};
    }
    return names;
}

}  // namespace

engine::Result<AudioConfigSO> AudioConfigSO::Load(std::string_view resourcePath) {
    const std::optional<std::string> text = engine::Resources::LoadText(resourcePath);
    if (!text) return engine::Result<AudioConfigSO>::Error("no sound table at " + std::string(resourcePath));
    return Parse(*text);
}

engine::Result<AudioConfigSO> AudioConfigSO::Parse(std::string_view text) {
    const std::optional<nlohmann::json> parsed = engine::json::Parse(text);
    if (!parsed || !parsed->is_object())
        return engine::Result<AudioConfigSO>::Error("the sound table is not a JSON object");
    const nlohmann::json* rows = engine::json::Member(*parsed, "_audioItems");
    if (!rows || !rows->is_array())
        return engine::Result<AudioConfigSO>::Error("the sound table has no _audioItems array");

    static const auto names = SoundNames();
    std::vector<AudioItem> items;
    int index = 0;
    for (const nlohmann::json& row : *rows) {
        AudioItem item;
        const nlohmann::json* clip = engine::json::Member(row, "AudioClip");
        // A number or name outside the table returns false and leaves SoundType at None.
        const bool hasSound = engine::json::ReadEnum(row, "SoundType", item.SoundType, names);
        if (clip) {
            engine::json::Read(*clip, "name", item.AudioClip.name);
            engine::json::Read(*clip, "length", item.AudioClip.length);
            engine::json::Read(*clip, "volume", item.AudioClip.volume);
        }
        // Members that could not be read still hold their defaults: a missing name is empty and
        // rejects the row, but a missing length passes as 0 and a missing volume as 1. A volume of
        // 1.2 is rejected, not clamped.
        if (!hasSound || item.SoundType == SoundId::None || item.AudioClip.name.empty() ||
            item.AudioClip.length < 0 || item.AudioClip.volume < 0 || item.AudioClip.volume > 1) {
            engine::Log::Warning(
                "sound table row {} is not a sound with a clip name, length and volume; skipped", index);
        } else {
            items.push_back(std::move(item));
        }
        // Skipped rows count too, so the number in the warning is the row's zero-based position in
        // the file.
        ++index;
    }
    return engine::Result<AudioConfigSO>::Ok(AudioConfigSO(std::move(items)));
}
