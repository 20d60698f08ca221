#include "services/PaySdkBridge.h"

#include <fmt/format.h>

#include "foundation/DebugLogger.h"

PaySdkBridge& PaySdkBridge::Instance() {
    // Holds nothing that changes in this game, so one for the process is enough.
    static PaySdkBridge bridge;
    return bridge;
}

std::string PaySdkBridge::LogInitState() const {
    const std::string line = fmt::format("initCallBack {} {}", initialized, message);
    Orvo::UI::DebugLogger::Instance().Log(tag + line);
    return line;
}
