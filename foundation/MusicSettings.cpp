/*
 * Turns the player's settings into JSON text and back, using the same five member names in both
 * directions; a renamed member would make stored values fall back to their defaults.
 */
#include "foundation/MusicSettings.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/util/Json.h"

namespace Orvo::UI {

std::string MusicSettings::ToJson() const {
    const nlohmann::json out = {
        {"bgVolume", bgVolume}, {"effectVolume", effectVolume}, {"bgOn", bgOn},
        {"effectOn", effectOn}, {"shakeOn", shakeOn},
    };
    return out.dump();
}

std::optional<MusicSettings> MusicSettings::FromJson(std::string_view text) {
    const std::optional<nlohmann::json> parsed = engine::json::Parse(text);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    // Starts from the defaults, so whatever Read leaves untouched is already valid.
    MusicSettings settings;
    engine::json::Read(*parsed, "bgVolume", settings.bgVolume);
    engine::json::Read(*parsed, "effectVolume", settings.effectVolume);
    engine::json::Read(*parsed, "bgOn", settings.bgOn);
    engine::json::Read(*parsed, "effectOn", settings.effectOn);
    engine::json::Read(*parsed, "shakeOn", settings.shakeOn);
    // Clamped after reading, so a stored 1.7 becomes 1 and -0.2 becomes 0.
    settings.bgVolume = std::clamp(settings.bgVolume, 0.f, 1.f);
    settings.effectVolume = std::clamp(settings.effectVolume, 0.f, 1.f);
    return settings;
}

}  // namespace Orvo::UI
