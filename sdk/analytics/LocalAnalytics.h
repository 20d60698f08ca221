/*
 * Declares the local event analytics, whose setters change in-memory state and whose events end up
 * in one log file. Both LogEvent forms run through the two-argument one, so the collection switch
 * and the drop count are handled in a single place.
 */
#pragma once
// Event analytics written to "analytics.log" in the data folder, one JSON line per event:
//   {"event":"VL_Interstitial_CD","params":{"ad_scenes":"Replay","ad_position":"Replay"}}
// While collection is disabled events are counted as dropped and not written.
#include <filesystem>

#include "sdk/analytics/IAnalytics.h"
#include "sdk/common/CallRecorder.h"
#include "sdk/common/JsonLineAppender.h"

namespace sdk {

class LocalAnalytics final : public IAnalytics {
public:
    static constexpr const char* kLogFileName = "analytics.log";

    explicit LocalAnalytics(const std::filesystem::path& dataFolder);

    const CallRecorder& Recorded() const { return _calls; }
    const std::filesystem::path& LogFile() const { return _log.File(); }
    bool CollectionEnabled() const { return _collectionEnabled; }
    const std::string& UserId() const { return _userId; }
    std::chrono::milliseconds SessionTimeout() const { return _sessionTimeout; }
    std::string UserProperty(const std::string& name) const;
    int DroppedEvents() const { return _dropped; }

    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& userId) override;
    void SetSessionTimeoutDuration(std::chrono::milliseconds timeout) override;
    // The empty list selects the overload that does the work.
    void LogEvent(const std::string& name) override { LogEvent(name, {}); }
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

private:
    JsonLineAppender _log;
    CallRecorder _calls;
    // Collection starts switched on, so events are written until it is disabled.
    bool _collectionEnabled = true;
    std::string _userId;
    // 30 * 60 * 1000 = 1,800,000 ms, which is 30 minutes.
    std::chrono::milliseconds _sessionTimeout{30 * 60 * 1000};
    // Holds at most one entry per name, in the order the names were first set.
    std::vector<AnalyticsParameter> _userProperties;
    // Counts over the life of the object; switching collection back on neither resets it nor
    // writes the dropped events.
    int _dropped = 0;
};

}  // namespace sdk
