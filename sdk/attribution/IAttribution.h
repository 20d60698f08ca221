#pragma once
// The attribution service.
#include <optional>
#include <string>

#include "sdk/attribution/AttributionTypes.h"

namespace sdk {

class IAttribution {
public:
    virtual ~IAttribution() = default;

    // The attribution-changed handler of the configuration is called on the main thread.
    virtual void Start(const AttributionConfig& config) = 0;
    virtual bool IsStarted() const = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(const AttributionAdRevenue& adRevenue) = 0;
    // Sent along with every later event of the session.
    virtual void AddSessionCallbackParameter(const std::string& key, const std::string& value) = 0;
    virtual void OnPause() = 0;
    virtual void OnResume() = 0;
    // The current attribution; none until the service has worked it out after Start.
    virtual std::optional<AttributionInfo> Attribution() const = 0;
};

}  // namespace sdk
