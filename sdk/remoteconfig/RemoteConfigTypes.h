#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace sdk {

enum class LastFetchStatus { NoFetchYet, Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct FetchInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::NoFetchYet;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    std::chrono::system_clock::time_point fetchTime{};         // of the last successful fetch
    std::chrono::system_clock::time_point throttledEndTime{};  // when throttled
};

// A default registered under a key, as a number, a flag or a text.
using RemoteDefaultValue = std::variant<int64_t, double, bool, std::string>;
using RemoteDefault = std::pair<std::string, RemoteDefaultValue>;

}  // namespace sdk
