/*
 * Plays the second analytics service locally: consent answers go through a queue, ad events go to
 * a JSON line log, and every call to the methods here is recorded. Initialize only sets a flag,
 * and AdEvent does not look at it.
 */
#include "sdk/analytics/LocalSecondaryAnalytics.h"

#include "engine/util/Log.h"

namespace sdk {

LocalSecondaryAnalytics::LocalSecondaryAnalytics(const std::filesystem::path& dataFolder, std::string gameKey,
                                                 std::string secretKey)
    : _log(dataFolder / kLogFileName), _gameKey(std::move(gameKey)), _secretKey(std::move(secretKey)) {}

void LocalSecondaryAnalytics::RequestTrackingAuthorization(
    std::function<void(TrackingAuthorization)> onAnswer) {
    _calls.Record("RequestTrackingAuthorization");
    // The answer is copied now, so SetTrackingAnswer affects later requests but not this one.
    _answers.Post([answer = _trackingAnswer, onAnswer = std::move(onAnswer)] {
        if (onAnswer) onAnswer(answer);
    });
}

void LocalSecondaryAnalytics::Initialize() {
    _calls.Record("Initialize");
    // Repeated calls are recorded but change nothing and do not warn again.
    if (_initialized) return;
    // Missing keys only cause a warning; the service still counts as initialised.
    if (_gameKey.empty() || _secretKey.empty()) {
        engine::Log::Warning("sdk: the second analytics service started without its keys in the settings");
    }
    _initialized = true;
}

void LocalSecondaryAnalytics::SetCustomUserId(const std::string& userId) {
    _calls.Record("SetCustomUserId", {userId});
    // Kept for CustomUserId only; the ad lines do not carry it.
    _userId = userId;
}

void LocalSecondaryAnalytics::AdEvent(AdAction action, AdEventType type, const std::string& adSdkName,
                                      const std::string& placement) {
    _calls.Record("AdEvent", {std::string(NameOf(action)), std::string(NameOf(type)), adSdkName, placement});
    nlohmann::ordered_json line;
    line["event"] = "ad";
    line["action"] = NameOf(action);
    line["adType"] = NameOf(type);
    line["adSdkName"] = adSdkName;
    line["placement"] = placement;
    (void)_log.Append(line);
}

}  // namespace sdk
