#pragma once
// Crash reports kept in the data folder ("crash_reports.log"): each recorded problem is one JSON line with
// the user id, the custom keys and the latest breadcrumbs.
#include <deque>
#include <filesystem>
#include <map>
#include <string>

#include "sdk/common/CallRecorder.h"
#include "sdk/common/JsonLineAppender.h"
#include "sdk/crash/ICrashReporter.h"

namespace sdk {

class LocalCrashReporter final : public ICrashReporter {
public:
    static constexpr const char* kLogFileName = "crash_reports.log";
    static constexpr size_t kBreadcrumbs = 32;

    explicit LocalCrashReporter(const std::filesystem::path& dataFolder);

    const CallRecorder& Recorded() const { return _calls; }
    const std::filesystem::path& LogFile() const { return _log.File(); }

    void Init() override;
    bool IsInitialized() const override { return _initialized; }
    void SetUserId(const std::string& userId) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;
    void Log(const std::string& message) override;
    void RecordException(const std::string& name, const std::string& message) override;

private:
    JsonLineAppender _log;
    CallRecorder _calls;
    bool _initialized = false;
    std::string _userId;
    std::map<std::string, std::string> _keys;
    std::deque<std::string> _breadcrumbs;
};

}  // namespace sdk
