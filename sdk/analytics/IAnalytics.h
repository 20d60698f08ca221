#pragma once
// The cloud suite's event analytics.
#include <chrono>
#include <string>
#include <vector>

#include "sdk/analytics/AnalyticsParameter.h"

namespace sdk {

class IAnalytics {
public:
    // The suite's standard user property for how the player signed up.
    static constexpr const char* kUserPropertySignUpMethod = "sign_up_method";

    virtual ~IAnalytics() = default;

    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetSessionTimeoutDuration(std::chrono::milliseconds timeout) = 0;

    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace sdk
