#pragma once

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

// The outcome of an operation that can fail for reasons outside the program's control: a missing or
// damaged file, bad JSON, a failed write. An error carries a human-readable reason for the log.
// Nothing here throws; asking an error for its value is a programming error (asserts in debug builds;
// release builds hand back a default-constructed value).
template <class T>
class [[nodiscard]] Result {
  public:
    static Result Ok(T value) {
        Result result;
        result._value.emplace(std::move(value));
        return result;
    }

    static Result Error(std::string message) {
        Result result;
        result._error = std::move(message);
        if (result._error.empty()) result._error = "unknown error";
        if constexpr (std::is_default_constructible_v<T>) result._value.emplace();
        result._failed = true;
        return result;
    }

    bool ok() const { return !_failed; }
    explicit operator bool() const { return ok(); }

    const T& value() const {
        CheckValue();
        return *_value;
    }
    T& value() {
        CheckValue();
        return *_value;
    }

    T value_or(T fallback) const { return ok() ? *_value : std::move(fallback); }

    // Empty when ok().
    const std::string& error() const { return _error; }

  private:
    Result() = default;

    void CheckValue() const {
        assert(ok() && "Result::value() called on an error; test ok() first or use value_or()");
        if (!_value) {
            // Only reachable for a type without a default value: there is nothing safe to return.
            std::fputs("Result::value() called on an error of a type without a default value\n", stderr);
            std::abort();
        }
    }

    std::optional<T> _value;
    std::string _error;
    bool _failed = false;
};

template <>
class [[nodiscard]] Result<void> {
  public:
    static Result Ok() { return Result(); }

    static Result Error(std::string message) {
        Result result;
        result._error = message.empty() ? std::string("unknown error") : std::move(message);
        result._failed = true;
        return result;
    }

    bool ok() const { return !_failed; }
    explicit operator bool() const { return ok(); }

    // Empty when ok().
    const std::string& error() const { return _error; }

  private:
    Result() = default;

    std::string _error;
    bool _failed = false;
};

}  // namespace engine
