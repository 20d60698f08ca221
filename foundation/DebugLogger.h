#pragma once
// The diagnostic logger the services and screens compose their lines with. Every operation discards its
// text: no diagnostic reaches the player, a file or a service. Developers who need the lines use engine::Log.
#include <string_view>

namespace Orvo::UI {

class DebugLogger {
public:
    // The one logger, made when the program starts.
    static const DebugLogger& Instance() { return _instance; }

    void Log(std::string_view /*text*/) const {}
    void LogWarning(std::string_view /*text*/) const {}
    void LogError(std::string_view /*text*/) const {}
    void LogException(std::string_view /*text*/) const {}

private:
    DebugLogger() = default;
    static const DebugLogger _instance;
};

inline const DebugLogger DebugLogger::_instance{};

}  // namespace Orvo::UI
