#pragma once
// The crash reporter the build carries. The game's own code does not call it; the app starts it.
#include <string>

namespace sdk {

class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;

    virtual void Init() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    // A breadcrumb sent along with the next report.
    virtual void Log(const std::string& message) = 0;
    // A problem the program survived.
    virtual void RecordException(const std::string& name, const std::string& message) = 0;
};

}  // namespace sdk
