/*
 * Keeps analytics settings in memory and sends events to a JSON line log. A call is recorded
 * first, before the collection switch is looked at, so the recorder also shows events that never
 * reach the log. User id, user properties and session timeout are only stored for reading back;
 * they do not appear in the event lines.
 */
#include "sdk/analytics/LocalAnalytics.h"

namespace sdk {

LocalAnalytics::LocalAnalytics(const std::filesystem::path& dataFolder) : _log(dataFolder / kLogFileName) {}

void LocalAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    _calls.Record("SetAnalyticsCollectionEnabled", {enabled ? "true" : "false"});
    _collectionEnabled = enabled;
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    _calls.Record("SetUserProperty", {name, value});
    for (AnalyticsParameter& property : _userProperties) {
        // Replacing in place keeps one entry per name, so the lookup in UserProperty can stop at
        // its first match.
        if (property.name == name) {
            property.value = value;
            return;
        }
    }
    _userProperties.push_back({name, value});
}

std::string LocalAnalytics::UserProperty(const std::string& name) const {
    for (const AnalyticsParameter& property : _userProperties) {
        if (property.name == name) return property.value;
    }
    // A name that was never set reads the same as a property set to an empty string.
    return {};
}

void LocalAnalytics::SetUserId(const std::string& userId) {
    _calls.Record("SetUserId", {userId});
    _userId = userId;
}

void LocalAnalytics::SetSessionTimeoutDuration(std::chrono::milliseconds timeout) {
    _calls.Record("SetSessionTimeoutDuration", {std::to_string(timeout.count())});
    _sessionTimeout = timeout;
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    std::vector<std::string> args{name};
    // The recorder gets flat text such as "ad_scenes=Replay", after the event name.
    for (const AnalyticsParameter& p : parameters) args.push_back(p.name + "=" + p.value);
    _calls.Record("LogEvent", std::move(args));
    if (!_collectionEnabled) {
        ++_dropped;
        return;
    }
    nlohmann::ordered_json line;
    line["event"] = name;
    // An event without parameters has no "params" key at all.
    if (!parameters.empty()) {
        nlohmann::ordered_json params = nlohmann::ordered_json::object();
        // A repeated name overwrites the earlier value here, while the recorded arguments above
        // keep both.
        for (const AnalyticsParameter& p : parameters) params[p.name] = p.value;
        line["params"] = std::move(params);
    }
    (void)_log.Append(line);
}

}  // namespace sdk
