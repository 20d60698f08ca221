/*
 * Answers the dependency check with the status copied at the call, so a later SetStatus leaves a
 * pending answer unchanged.
 */
#include "sdk/analytics/LocalCloudApp.h"

namespace sdk {

void LocalCloudApp::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onChecked) {
    _calls.Record("CheckAndFixDependenciesAsync");
    _answers.Post([status = _status, onChecked = std::move(onChecked)] {
        if (onChecked) onChecked(status);
    });
}

}  // namespace sdk
