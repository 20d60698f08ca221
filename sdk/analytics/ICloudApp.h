#pragma once
// The cloud suite (analytics, remote configuration, push messages) as a whole: before any part of it is
// used, its dependencies are checked and, where possible, fixed.
#include <functional>

#include "sdk/analytics/DependencyStatus.h"

namespace sdk {

class ICloudApp {
public:
    virtual ~ICloudApp() = default;
    // Answers on the main thread.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onChecked) = 0;
};

}  // namespace sdk
