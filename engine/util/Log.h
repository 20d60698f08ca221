#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error, None };

// Diagnostics for developers. Lines go to stderr as "[level] text" unless a sink is installed (tests
// install one to capture lines). The level and the sink are the one process-wide logging setting.
// Formatting failures never escape: a line that cannot be formatted is dropped.
class Log {
  public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    // Lines below this level are dropped; None drops everything. Default: Info.
    static void SetLevel(LogLevel level);
    static LogLevel Level();
    static bool Enabled(LogLevel level);

    template <class... A>
    static void Debug(fmt::format_string<A...> format, A&&... args) {
        if (Enabled(LogLevel::Debug)) VFormat(LogLevel::Debug, format, fmt::make_format_args(args...));
    }
    template <class... A>
    static void Info(fmt::format_string<A...> format, A&&... args) {
        if (Enabled(LogLevel::Info)) VFormat(LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... A>
    static void Warning(fmt::format_string<A...> format, A&&... args) {
        if (Enabled(LogLevel::Warning)) VFormat(LogLevel::Warning, format, fmt::make_format_args(args...));
    }
    template <class... A>
    static void Error(fmt::format_string<A...> format, A&&... args) {
        if (Enabled(LogLevel::Error)) VFormat(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    // Writes an already composed line (no formatting).
    static void Write(LogLevel level, std::string_view text);

    // The sink receives the level and the text without the "[level] " prefix. An empty function
    // restores stderr.
    static void SetSink(Sink sink);

    // For misuse that may repeat every frame: the first call with a key logs a warning, later calls
    // with the same key are silent for the rest of the process.
    static void WarningOnce(const std::string& key, const std::string& text);

    // Lets tests see once-only warnings again.
    static void ForgetOnceKeys();

    static std::string_view NameOf(LogLevel level);

  private:
    static void VFormat(LogLevel level, fmt::string_view format, fmt::format_args args);
};

}  // namespace engine
