#pragma once
// The sound table asset: the clip of each sound, read from assets/config/SoundTable.json.
//
// Format: {"_audioItems": [{"SoundType": 1, "AudioClip": {"name": "sfx_pickup", "length": 0.25,
// "volume": 0.9}}, ...]}. SoundType is the SoundId number (a name is read too); length is in seconds and is
// how long an effect keeps its emitter, so it must cover the clip; volume (0 to 1, default 1) is the clip's
// own loudness. A row with an unknown sound, no clip name or a negative length is skipped with a warning.
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/Result.h"
#include "foundation/AudioItem.h"

class AudioConfigSO {
public:
    static constexpr const char* ResourcePath = "config/SoundTable";

    AudioConfigSO() = default;
    explicit AudioConfigSO(std::vector<AudioItem> items) : _audioItems(std::move(items)) {}

    std::vector<AudioItem> _audioItems;
    const std::vector<AudioItem>& AudioItems() const { return _audioItems; }

    static engine::Result<AudioConfigSO> Load(std::string_view resourcePath = ResourcePath);
    static engine::Result<AudioConfigSO> Parse(std::string_view text);
};
