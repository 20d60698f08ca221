#pragma once
// The cloud suite's push messages. Handlers subscribe to the two events; requests answer on the main thread.
#include <functional>
#include <string>

#include "engine/events/Event.h"
#include "sdk/common/TaskResult.h"
#include "sdk/push/PushMessage.h"

namespace sdk {

class IPushMessaging {
public:
    virtual ~IPushMessaging() = default;

    virtual engine::Event<const PushMessage&>& MessageReceived() = 0;
    virtual engine::Event<const std::string&>& TokenReceived() = 0;

    virtual void GetTokenAsync(std::function<void(const TaskResult&, const std::string& token)> onDone) = 0;
    virtual void RequestPermissionAsync(std::function<void(const TaskResult&)> onDone) = 0;
};

}  // namespace sdk
