#pragma once
// The single sender of analytics and attribution events. Send goes to the attribution service when the
// attribution event table has a token for the name, and to the event analytics once it is ready; ad events
// (with "ad_scenes" and "ad_position") go only to the event analytics. Nothing is queued: before the
// analytics is ready its events are dropped.
//
// The game-level events: a game begins, a game ends, and the first win of each level, sent once per
// installation as "fix_game_" and the level padded to four digits ("fix_game_0007"), remembered under that
// name in the settings store.
#include <optional>
#include <string>
#include <string_view>

class AnalyticsEvents {
public:
    AnalyticsEvents() = delete;

    // Set once the cloud suite's analytics has been initialised; stays set for the run.
    static bool AnalyticsReady();
    static void SetAnalyticsReady(bool ready);

    static void Send(const std::string& name);
    static void SendAttribution(const std::string& name);
    static void SendAdEvent(const std::string& name, const std::string& scene, const std::string& position);

    // Callers: "sudoku_mode" with "0", or "level_mode" with the level number in decimal.
    static void GameBegin(const std::string& mode, const std::string& level, int flag);
    static void GameEnd(const std::string& mode, const std::string& level, int result);

    // The first-win event name of a level text, or none when the text is not a decimal 32-bit number.
    static std::optional<std::string> LevelWinEventName(std::string_view level);
};
