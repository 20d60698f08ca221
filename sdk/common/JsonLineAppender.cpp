#include "sdk/common/JsonLineAppender.h"

#include <fstream>
#include <sstream>
#include <string>

#include "engine/util/Json.h"
#include "engine/util/Log.h"

namespace sdk {

JsonLineAppender::JsonLineAppender(std::filesystem::path file) : _file(std::move(file)) {}

engine::Result<void> JsonLineAppender::Append(const nlohmann::ordered_json& record) {
    // Replacing invalid UTF-8 instead of throwing: an event parameter must never take the game down.
    const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    std::error_code ec;
    if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path(), ec);
    std::ofstream out(_file, std::ios::app | std::ios::binary);
    if (out) {
        out.write(line.data(), static_cast<std::streamsize>(line.size()));
        out.flush();
    }
    if (!out) {
        const std::string reason = "cannot append to " + _file.string();
        if (!_reportedFailure) engine::Log::Warning("sdk: {}", reason);
        _reportedFailure = true;
        return engine::Result<void>::Error(reason);
    }
    return engine::Result<void>::Ok();
}

std::vector<nlohmann::json> JsonLineAppender::ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> records;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (std::optional<nlohmann::json> value = engine::json::Parse(line))
            records.push_back(std::move(*value));
    }
    return records;
}

}  // namespace sdk
