#pragma once
// Remote configuration served from the data folder: the "server" is the file "remote_config.json", a JSON
// object whose members override the registered defaults, e.g.
//   {"ads_gap": 120, "xxxx_XBane": {"FixTmpSec": 30}}
// Numbers and flags become their text, texts stay as they are, objects and arrays become their JSON text.
// The file is read at each fetch. A missing file serves nothing (every key keeps its default); a damaged
// one also serves nothing and is reported in the log once, until a good file is read again. The file is
// the player's, so it is never moved or rewritten.
//
// Scripted outcomes: a fetch may fail, be throttled or stay pending; fetch and activation answer through
// the main-thread queue, the fetch after `fetchSeconds` of engine time.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/time/WallClock.h"
#include "sdk/common/AnswerQueue.h"
#include "sdk/common/CallRecorder.h"
#include "sdk/remoteconfig/IRemoteConfig.h"

namespace sdk {

class LocalRemoteConfig final : public IRemoteConfig {
public:
    static constexpr const char* kOverrideFileName = "remote_config.json";
    enum class FetchOutcome { Success, Failure, Throttled, Pending };

    // The clock stamps fetch and throttling times; without one the system clock is used. A given clock
    // must outlive this object.
    explicit LocalRemoteConfig(std::filesystem::path dataFolder, const engine::IWallClock* clock = nullptr);
    // A clock shared with the rest of the run (null: the system clock again).
    void SetWallClock(std::shared_ptr<const engine::IWallClock> clock);

    void SetNextFetchOutcome(FetchOutcome outcome) { _nextOutcome = outcome; }
    void SetFetchSeconds(double seconds) { _fetchSeconds = seconds; }
    void SetThrottleSeconds(std::chrono::seconds seconds) { _throttle = seconds; }
    const CallRecorder& Recorded() const { return _calls; }
    const std::filesystem::path& OverrideFile() const { return _overrideFile; }

    // The override file's text as a fetch reads it: the values by key, or none when it is not a JSON
    // object (or nests deeper than the JSON helper allows).
    static std::optional<std::map<std::string, std::string>> ParseOverrides(std::string_view text);

    void SetDefaultsAsync(const std::vector<RemoteDefault>& defaults,
                          std::function<void(const TaskResult&)> onDone) override;
    void FetchAsync(std::chrono::seconds cacheExpiration,
                    std::function<void(const TaskResult&)> onDone) override;
    void ActivateAsync(std::function<void(const TaskResult&, bool activated)> onDone) override;
    FetchInfo Info() const override { return _info; }
    RemoteValue GetValue(const std::string& key) const override;

private:
    TaskResult CompleteFetch(FetchOutcome outcome, std::chrono::seconds cacheExpiration);
    std::map<std::string, std::string> ReadOverrides();
    static void AddOverrides(const nlohmann::json& document, std::map<std::string, std::string>& values);

    std::filesystem::path _overrideFile;
    engine::SystemWallClock _systemClock;
    std::shared_ptr<const engine::IWallClock> _sharedClock;
    const engine::IWallClock* _clock;
    CallRecorder _calls;
    AnswerQueue _answers;

    FetchOutcome _nextOutcome = FetchOutcome::Success;
    double _fetchSeconds = 0.5;
    std::chrono::seconds _throttle{3600};
    bool _reportedDamage = false;

    FetchInfo _info;
    std::map<std::string, std::string> _defaults;
    std::optional<std::map<std::string, std::string>> _fetched;  // fetched, not yet activated
    std::map<std::string, std::string> _active;
};

}  // namespace sdk
