/*
 * Collects the user id, keys and breadcrumbs in memory and writes them out with each recorded
 * problem. Calls are recorded even before Init, and context gathered by then appears in later
 * reports.
 */
#include "sdk/crash/LocalCrashReporter.h"

namespace sdk {

LocalCrashReporter::LocalCrashReporter(const std::filesystem::path& dataFolder)
    : _log(dataFolder / kLogFileName) {}

void LocalCrashReporter::Init() {
    _calls.Record("Init");
    _initialized = true;
}

void LocalCrashReporter::SetUserId(const std::string& userId) {
    _calls.Record("SetUserId", {userId});
    _userId = userId;
}

void LocalCrashReporter::SetCustomKey(const std::string& key, const std::string& value) {
    _calls.Record("SetCustomKey", {key, value});
    _keys[key] = value;
}

void LocalCrashReporter::Log(const std::string& message) {
    _calls.Record("Log", {message});
    _breadcrumbs.push_back(message);
    // The limit is checked after adding: the 33rd message makes 33 entries, so the oldest goes and
    // 32 remain.
    if (_breadcrumbs.size() > kBreadcrumbs) _breadcrumbs.pop_front();
}

void LocalCrashReporter::RecordException(const std::string& name, const std::string& message) {
    _calls.Record("RecordException", {name, message});
    if (!_initialized) return;  // as the real reporter: nothing is sent before it starts
    nlohmann::ordered_json line{
        {"type", "exception"}, {"name", name}, {"message", message}, {"user", _userId}};
    // Created even when there are no keys, so that the member is an empty object and not absent.
    line["keys"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : _keys) line["keys"][key] = value;
    line["breadcrumbs"] = nlohmann::ordered_json::array();
    // The breadcrumbs are not cleared afterwards, so the next report repeats those still held.
    for (const std::string& crumb : _breadcrumbs) line["breadcrumbs"].push_back(crumb);
    (void)_log.Append(line);
}

}  // namespace sdk
