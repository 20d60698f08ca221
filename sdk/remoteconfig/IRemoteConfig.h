#pragma once
// The cloud suite's remote configuration: defaults registered by the game, values fetched from the server,
// which take effect only when activated. Every answer arrives on the main thread.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "sdk/common/TaskResult.h"
#include "sdk/remoteconfig/RemoteConfigTypes.h"
#include "sdk/remoteconfig/RemoteValue.h"

namespace sdk {

class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    // Replaces the registered defaults, in the given order.
    virtual void SetDefaultsAsync(const std::vector<RemoteDefault>& defaults,
                                  std::function<void(const TaskResult&)> onDone) = 0;
    // A cache age of zero always asks the server. The outcome is read from Info() once onDone runs.
    virtual void FetchAsync(std::chrono::seconds cacheExpiration,
                            std::function<void(const TaskResult&)> onDone) = 0;
    // Makes the last fetched values current; `activated` is false when there was nothing new.
    virtual void ActivateAsync(std::function<void(const TaskResult&, bool activated)> onDone) = 0;
    virtual FetchInfo Info() const = 0;
    virtual RemoteValue GetValue(const std::string& key) const = 0;
};

}  // namespace sdk
