/*
 * Filters log lines by level and hands them to an installed sink or to stderr. Formatted calls
 * arrive through VFormat, once-only warnings through WarningOnce, and both end in Write, which
 * checks the level itself. The level is an atomic read without a lock, while one mutex guards the
 * sink and the set of used keys. That mutex is released before a line is written.
 */
#include "engine/util/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <set>
#include <utility>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    // Read on every log call, so it is checked without taking the lock.
    std::atomic<LogLevel> level = LogLevel::Info;
    Log::Sink sink;
    std::set<std::string, std::less<>> onceKeys;
};

// Built on first use, so code that logs during static initialisation in another source file still
// finds a constructed state.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::SetLevel(LogLevel level) {
    State().level.store(level, std::memory_order_relaxed);
}

LogLevel Log::Level() {
    return State().level.load(std::memory_order_relaxed);
}

bool Log::Enabled(LogLevel level) {
    // None is a threshold and not a severity, so a line written at None is dropped. With the level
    // at Warning, Info fails the second test and Error passes.
    return level < LogLevel::None && level >= Level();
}

std::string_view Log::NameOf(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::None:
            return "none";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
    if (!Enabled(level)) return;
    Sink sink;
    {
        LogState& state = State();
        std::lock_guard lock(state.mutex);
        // Working on a copy keeps the function alive for this call even if another thread replaces
        // the sink meanwhile.
        sink = state.sink;
    }
    // The sink runs outside the lock so that it may log or swap the sink itself.
    try {
        if (sink) {
            sink(level, std::string(text));
        } else {
            fmt::print(stderr, "[{}] {}\n", NameOf(level), text);
        }
    } catch (...) {
        // Logging must never take the game down.
    }
}

void Log::VFormat(LogLevel level, fmt::string_view format, fmt::format_args args) {
    std::string text;
    try {
        text = fmt::vformat(format, args);
    } catch (...) {
        return;
    }
    Write(level, text);
}

void Log::SetSink(Sink sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.sink = std::move(sink);
}

void Log::WarningOnce(const std::string& key, const std::string& text) {
    {
        LogState& state = State();
        std::lock_guard lock(state.mutex);
        // The key is recorded before Write checks the level, so a warning dropped by the level
        // uses up its key too.
        if (!state.onceKeys.insert(key).second) return;
    }
    // Write locks the same non-recursive mutex, so the block above must have ended first.
    Write(LogLevel::Warning, text);
}

void Log::ForgetOnceKeys() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.onceKeys.clear();
}

}  // namespace engine
