#pragma once
// The framework music player's own switches and volumes (separate from the save record's sound switches),
// stored as one JSON object under "Velkar-MusicInfo":
//   {"bgVolume": 1.0, "effectVolume": 1.0, "bgOn": true, "effectOn": true, "shakeOn": true}
// Reading is forgiving: a member that is missing or of the wrong kind keeps its default, a volume outside
// 0 to 1 is brought into it, and text that is not a JSON object reads as nothing (the caller then uses the
// defaults).
#include <optional>
#include <string>
#include <string_view>

namespace Orvo::UI {

struct MusicSettings {
    float bgVolume = 1;
    float effectVolume = 1;
    bool bgOn = true;
    bool effectOn = true;
    bool shakeOn = true;

    std::string ToJson() const;
    static std::optional<MusicSettings> FromJson(std::string_view text);

    bool operator==(const MusicSettings&) const = default;
};

}  // namespace Orvo::UI
