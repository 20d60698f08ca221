#include "services/PaySdkBridge.h"

#include <fmt/format.h>

#include "engine/util/Log.h"

PaySdkBridge& PaySdkBridge::Instance() {
    // Holds nothing that changes in this game, so one for the process is enough.
    static PaySdkBridge bridge;
    return bridge;
}

std::string PaySdkBridge::LogInitState() const {
    const std::string line = fmt::format("initCallBack {} {}", initialized, message);
    // Only the developers' test script asks for this line, so it goes to the developer's log.
    engine::Log::Info("{}{}", tag, line);
    return line;
}
