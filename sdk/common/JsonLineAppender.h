#pragma once
// An append-only record of what the game reported to a service: one JSON object per line, each line
// written whole and flushed before Append returns, so the file can be read back while the game runs and
// a crash loses at most the line being written. Appending (not the atomic rewrite used for state files)
// is deliberate: these files are logs, never read back by the game.
#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/util/Result.h"

namespace sdk {

class JsonLineAppender {
public:
    explicit JsonLineAppender(std::filesystem::path file);

    // Members keep the order in which the caller added them. A failure is logged once per appender
    // and answered; the game never depends on these files.
    engine::Result<void> Append(const nlohmann::ordered_json& record);

    const std::filesystem::path& File() const { return _file; }

    // Every line of the file that parses as JSON, in order; a damaged line (a crash mid-write) is skipped.
    static std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file);

private:
    std::filesystem::path _file;
    bool _reportedFailure = false;
};

}  // namespace sdk
