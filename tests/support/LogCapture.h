/*
 * Installs itself as the process-wide log sink while it lives and stores each line with its level,
 * so a test can count or search what was logged.
 */
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/util/Log.h"

namespace engine {

// Collects log lines for the lifetime of one test; stderr and the previous level come back after.
class LogCapture {
  public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    // The initializer reads the old level before the body changes it.
    explicit LogCapture(LogLevel level = LogLevel::Debug) : _previousLevel(Log::Level()) {
        Log::SetLevel(level);
        Log::SetSink([this](LogLevel lineLevel, const std::string& text) {
            _lines.push_back({lineLevel, text});
        });
    }
    ~LogCapture() {
        Log::SetSink({});
        Log::SetLevel(_previousLevel);
    }
    // The sink holds this object's address, so it must stay in place; a copy's destructor would
    // also remove the sink early.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return _lines; }

    size_t Count(LogLevel level) const {
        return static_cast<size_t>(std::count_if(_lines.begin(), _lines.end(),
                                                 [level](const Line& line) { return line.level == level; }));
    }

    // Level and fragment must match in the same line; the search is case-sensitive.
    bool Contains(LogLevel level, const std::string& fragment) const {
        return std::any_of(_lines.begin(), _lines.end(), [&](const Line& line) {
            return line.level == level && line.text.find(fragment) != std::string::npos;
        });
    }

  private:
    LogLevel _previousLevel;
    std::vector<Line> _lines;
};

}  // namespace engine
