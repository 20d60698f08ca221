/*
 * Routes game events to two services with different conditions: attribution needs a token for the
 * event name, and event analytics needs the ready flag kept in ServiceRuntime. Send tries both,
 * while the other senders use one each. GameEnd adds a first-win event per level, with a settings
 * entry named after the event as its memory.
 */
#include "services/AnalyticsEvents.h"

#include <charconv>
#include <cstdint>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/storage/Application.h"
#include "engine/util/Log.h"
#include "foundation/DebugLogger.h"
#include "sdk/common/SdkServices.h"
#include "services/AttributionEventTable.h"
#include "services/ServiceRuntime.h"

namespace {

sdk::SdkServices& Services() {
    return engine::Engine::Current().System<sdk::SdkServices>();
}

}  // namespace

bool AnalyticsEvents::AnalyticsReady() {
    return ServiceRuntime::Current().analyticsReady;
}

void AnalyticsEvents::SetAnalyticsReady(bool ready) {
    ServiceRuntime::Current().analyticsReady = ready;
}

void AnalyticsEvents::Send(const std::string& name) {
    // Attribution does not wait for the ready flag, so an early event can reach it while analytics
    // drops the same one.
    SendAttribution(name);
    if (AnalyticsReady()) Services().Analytics().LogEvent(name);
}

void AnalyticsEvents::SendAttribution(const std::string& name) {
    const std::optional<std::string> token = AttributionEventTable::Instance().GetContentByKey(name);
    if (!token) {
        Orvo::UI::DebugLogger::Instance().Log("token:null");
        // A name without a token is normal: it is noted in the debug log and nothing is sent.
        return;
    }
    Services().Attribution().TrackEvent(sdk::AttributionEvent(*token));
}

void AnalyticsEvents::SendAdEvent(const std::string& name, const std::string& scene,
                                  const std::string& position) {
    if (!AnalyticsReady()) return;
    Services().Analytics().LogEvent(name, {{"ad_scenes", scene}, {"ad_position", position}});
}

void AnalyticsEvents::GameBegin(const std::string& /*mode*/, const std::string& /*level*/, int /*flag*/) {
    Send("GameBegin");
}

std::optional<std::string> AnalyticsEvents::LevelWinEventName(std::string_view level) {
    int32_t number = 0;
    const char* first = level.data();
    const char* last = level.data() + level.size();
    const auto [end, error] = std::from_chars(first, last, number);
    // The whole text must be the number: "12a", "+7", an empty text and values beyond 32 bits give
    // none, while "007" reads as 7.
    if (error != std::errc() || end != last || level.empty()) return std::nullopt;
    // Four digits at least, the sign in front of them.
    const int64_t magnitude = number < 0 ? -static_cast<int64_t>(number) : number;
    // 7 gives "fix_game_0007", -7 gives "fix_game_-0007" and 12345 keeps its five digits. The
    // magnitude is 64 bits wide because the lowest 32-bit number has no positive counterpart in 32
    // bits.
    return fmt::format("fix_game_{}{:04d}", number < 0 ? "-" : "", magnitude);
}

void AnalyticsEvents::GameEnd(const std::string& mode, const std::string& level, int result) {
    // Only a result of 1 in "level_mode" can count as a first win; other endings go straight to
    // the general event.
    if (result == 1 && mode == "level_mode") {
        if (const std::optional<std::string> name = LevelWinEventName(level)) {
            engine::SettingsStore& prefs = engine::Application::Prefs();
            // The presence of the key is what counts, not its value.
            if (!prefs.HasKey(*name)) {
                Orvo::UI::DebugLogger::Instance().Log(*name);
                // Goes to attribution alone, whether or not analytics is ready.
                SendAttribution(*name);
                prefs.SetInt(*name, 1);
                if (const engine::Result<void> saved = prefs.Save(); !saved) {
                    // A failed save is logged and the game goes on; the general event below is
                    // still considered.
                    engine::Log::Error("The first win of level {} could not be remembered: {}", level,
                                       saved.error());
                }
            }
        } else {
            // The level is part of the log key, so each bad level text is reported separately.
            engine::Log::WarningOnce("analytics.level." + level,
                                     "GameEnd was given the level \"" + level + "\", which is not a number");
        }
    }
    // The ready check covers the whole Send, so before analytics is ready this event does not go
    // to attribution either, unlike GameBegin.
    if (AnalyticsReady()) Send("GameEnd");
}
