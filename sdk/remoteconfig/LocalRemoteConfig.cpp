/*
 * Serves configuration from three text maps: the registered defaults, the fetched overrides
 * waiting for activation, and the active overrides. A fetch reads the override file into the
 * waiting map, an activation moves that map into the active one, and a lookup tries the active map
 * before the defaults. Fetch and activation do their work inside the queued answers, so GetValue
 * keeps its old result until those have run. Defaults are different: they are in place as soon as
 * SetDefaultsAsync returns, and just its callback is queued.
 */
#include "sdk/remoteconfig/LocalRemoteConfig.h"

#include "engine/storage/FileIO.h"
#include "engine/util/Json.h"
#include "engine/util/Log.h"

namespace sdk {

namespace {
std::string TextOf(const RemoteDefaultValue& value) {
    struct Visitor {
        std::string operator()(int64_t v) const { return std::to_string(v); }
        // The JSON writer gives the shortest text that reads back as the same number: 0.5 becomes
        // "0.5", where std::to_string would give "0.500000". A whole double keeps its fraction, so
        // 2.0 becomes "2.0", which LongValue does not accept.
        std::string operator()(double v) const { return nlohmann::json(v).dump(); }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(const std::string& v) const { return v; }
    };
    return std::visit(Visitor{}, value);
}
}  // namespace

LocalRemoteConfig::LocalRemoteConfig(std::filesystem::path dataFolder, const engine::IWallClock* clock)
    : _overrideFile(std::move(dataFolder) / kOverrideFileName), _clock(clock ? clock : &_systemClock) {}

void LocalRemoteConfig::SetWallClock(std::shared_ptr<const engine::IWallClock> clock) {
    _sharedClock = std::move(clock);
    // Must follow the assignment above: _clock is a bare pointer, and the clock it pointed at may
    // just have been released.
    _clock = _sharedClock ? _sharedClock.get() : &_systemClock;
}

void LocalRemoteConfig::SetDefaultsAsync(const std::vector<RemoteDefault>& defaults,
                                         std::function<void(const TaskResult&)> onDone) {
    std::vector<std::string> keys;
    // The new list replaces the old one entirely, so a key that is not repeated in it loses its
    // default.
    _defaults.clear();
    for (const auto& [key, value] : defaults) {
        keys.push_back(key);
        // When a key occurs twice in the list, the later value wins.
        _defaults[key] = TextOf(value);
    }
    _calls.Record("SetDefaultsAsync", std::move(keys));
    _answers.Post([onDone = std::move(onDone)] {
        if (onDone) onDone(TaskResult::Completed());
    });
}

void LocalRemoteConfig::FetchAsync(std::chrono::seconds cacheExpiration,
                                   std::function<void(const TaskResult&)> onDone) {
    _calls.Record("FetchAsync", {std::to_string(cacheExpiration.count())});
    const FetchOutcome outcome = _nextOutcome;
    // A scripted outcome serves one fetch. It is taken when the call is made, not when the answer
    // runs, so overlapping fetches each keep their own.
    _nextOutcome = FetchOutcome::Success;
    _answers.PostAfter(_fetchSeconds, [this, outcome, cacheExpiration, onDone = std::move(onDone)] {
        const TaskResult result = CompleteFetch(outcome, cacheExpiration);
        if (onDone) onDone(result);
    });
}

// Runs inside the delayed answer and updates _info before the caller's callback, which can
// therefore read the outcome from Info(). Every outcome but Success returns early and leaves
// _fetched and fetchTime alone, so values from an earlier fetch can still be activated.
TaskResult LocalRemoteConfig::CompleteFetch(FetchOutcome outcome, std::chrono::seconds cacheExpiration) {
    const auto now = _clock->Now();
    switch (outcome) {
        case FetchOutcome::Pending:
            _info.lastFetchStatus = LastFetchStatus::Pending;
            // The task itself completes; that the fetch is still pending shows only in the status.
            return TaskResult::Completed();
        case FetchOutcome::Failure:
            _info.lastFetchStatus = LastFetchStatus::Failure;
            _info.lastFetchFailureReason = FetchFailureReason::Error;
            return TaskResult::Faulted("FetchFailed");
        case FetchOutcome::Throttled:
            _info.lastFetchStatus = LastFetchStatus::Failure;
            _info.lastFetchFailureReason = FetchFailureReason::Throttled;
            // With the default throttle of 3600 seconds, the end time lies one hour after this
            // answer.
            _info.throttledEndTime = now + _throttle;
            return TaskResult::Faulted("FetchThrottled");
        case FetchOutcome::Success:
            break;
    }
    // A recent enough fetch is served from the cache, as the real client does.
    const bool cached = _info.lastFetchStatus == LastFetchStatus::Success && cacheExpiration.count() > 0 &&
                        now - _info.fetchTime < cacheExpiration;
    // With a cache age of 3600 and a successful fetch 600 seconds ago, the file is not read and
    // _fetched stays as it is; if that was already activated, the next activation reports nothing
    // new. An age of zero, or a last status other than Success, leads to a fresh read.
    if (!cached) {
        // Even an empty result counts as fetched: after the file is removed, the next activation
        // empties _active and the keys return to their defaults.
        _fetched = ReadOverrides();
        _info.fetchTime = now;
    }
    _info.lastFetchStatus = LastFetchStatus::Success;
    return TaskResult::Completed();
}

std::map<std::string, std::string> LocalRemoteConfig::ReadOverrides() {
    std::map<std::string, std::string> values;
    if (!engine::FileExists(_overrideFile)) return values;

    const engine::Result<std::string> text = engine::ReadTextFile(_overrideFile);
    // A read error is carried over into the document's result, so one check below covers an
    // unreadable file, bad JSON and a document that is not an object.
    engine::Result<nlohmann::json> document = text.ok() ? engine::json::ParseDocument(text.value())
                                                        : engine::Result<nlohmann::json>::Error(text.error());
    if (!document || !document.value().is_object()) {
        if (!_reportedDamage) {
            engine::Log::Warning("sdk: {} cannot be used ({}); the remote configuration keeps its defaults",
                                 _overrideFile.string(), document ? "not a JSON object" : document.error());
        }
        _reportedDamage = true;
        return values;
    }
    // Only a usable file rearms the warning; a missing one returns earlier and leaves the flag
    // unchanged.
    _reportedDamage = false;
    AddOverrides(document.value(), values);
    return values;
}

std::optional<std::map<std::string, std::string>> LocalRemoteConfig::ParseOverrides(std::string_view text) {
    engine::Result<nlohmann::json> document = engine::json::ParseDocument(text);
    // None means unusable text, whereas "{}" gives an empty map.
    if (!document || !document.value().is_object()) return std::nullopt;
    std::map<std::string, std::string> values;
    AddOverrides(document.value(), values);
    return values;
}

void LocalRemoteConfig::AddOverrides(const nlohmann::json& document,
                                     std::map<std::string, std::string>& values) {
    // Values are at most as deep as the document the JSON helper accepted, so dumping them is safe.
    for (const auto& [key, value] : document.items()) {
        // A null member adds no entry, so the key keeps its default.
        if (value.is_null()) continue;
        if (value.is_string()) {
            // Taken directly because dump() would put quotes around the text.
            values[key] = value.get<std::string>();
        } else if (value.is_boolean()) {
            values[key] = value.get<bool>() ? "true" : "false";
        } else {
            // Numbers, objects and arrays end here in compact form: 120 gives "120" and
            // {"FixTmpSec": 30} gives {"FixTmpSec":30}. The replace handler substitutes invalid
            // UTF-8, where the default handler would throw.
            values[key] = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        }
    }
}

void LocalRemoteConfig::ActivateAsync(std::function<void(const TaskResult&, bool activated)> onDone) {
    _calls.Record("ActivateAsync");
    _answers.Post([this, onDone = std::move(onDone)] {
        const bool activated = _fetched.has_value();
        if (activated) {
            // Replaces the whole active map instead of merging, so a key no longer in the file
            // falls back to its default.
            _active = std::move(*_fetched);
            // A moved-from optional still holds a value; without the reset the next activation
            // would report new values again.
            _fetched.reset();
        }
        if (onDone) onDone(TaskResult::Completed(), activated);
    });
}

RemoteValue LocalRemoteConfig::GetValue(const std::string& key) const {
    // With a default of "60" and an activated override of "120" for a key, the answer is "120"
    // marked Remote. A key in neither map gets the empty text marked Static.
    if (const auto it = _active.find(key); it != _active.end()) return {it->second, ValueSource::Remote};
    if (const auto it = _defaults.find(key); it != _defaults.end()) return {it->second, ValueSource::Default};
    return {};
}

}  // namespace sdk
