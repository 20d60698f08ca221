#pragma once
// The second analytics service: started after the tracking-consent question (or at once where there is
// none), told the player's id, and counting ad events.
#include <functional>
#include <string>

#include "sdk/analytics/SecondaryAnalyticsTypes.h"

namespace sdk {

class ISecondaryAnalytics {
public:
    virtual ~ISecondaryAnalytics() = default;

    // Asks the player; the answer arrives on the main thread.
    virtual void RequestTrackingAuthorization(std::function<void(TrackingAuthorization)> onAnswer) = 0;
    // Starts the service with the keys of its settings; a second call does nothing.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetCustomUserId(const std::string& userId) = 0;
    virtual void AdEvent(AdAction action, AdEventType type, const std::string& adSdkName,
                         const std::string& placement) = 0;
};

}  // namespace sdk
