/*
 * Reads the number in two stages, resource text and then JSON, and hands failures back as an error
 * message instead of a default value; Parse needs only the text, so it works without a resource.
 */
#include "gameplay/FloatValueSO.h"

#include <fmt/format.h>

#include "engine/resources/Resources.h"
#include "engine/util/Json.h"

engine::Result<FloatValueSO> FloatValueSO::Load(std::string_view resourcePath) {
    const std::optional<std::string> text = engine::Resources::LoadText(resourcePath);
    if (!text) return engine::Result<FloatValueSO>::Error(fmt::format("no value at {}", resourcePath));
    auto parsed = Parse(*text);
    // Parse does not know the path, so it is put in front of the message here.
    if (!parsed)
        return engine::Result<FloatValueSO>::Error(fmt::format("{}: {}", resourcePath, parsed.error()));
    return parsed;
}

engine::Result<FloatValueSO> FloatValueSO::Parse(std::string_view text) {
    const std::optional<nlohmann::json> doc = engine::json::Parse(text);
    FloatValueSO asset;
    if (!doc || !engine::json::Read(*doc, "_value", asset._value))
        return engine::Result<FloatValueSO>::Error("no number \"_value\"");
    return engine::Result<FloatValueSO>::Ok(asset);
}
