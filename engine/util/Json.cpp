#include "engine/util/Json.h"

#include <cmath>
#include <limits>

namespace engine::json {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Integral and within [low, high]; doubles outside int64 would make the cast undefined, so the range
// check comes first.
std::optional<int64_t> IntegralNumber(const nlohmann::json& value, int64_t low, int64_t high) {
    if (value.is_number_integer()) {
        if (value.is_number_unsigned()) {
            const uint64_t number = value.get<uint64_t>();
            if (number > static_cast<uint64_t>(high)) return std::nullopt;
            return static_cast<int64_t>(number);
        }
        const int64_t number = value.get<int64_t>();
        if (number < low || number > high) return std::nullopt;
        return number;
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // 2^63 is exactly representable; anything at or above it does not fit.
        if (!std::isfinite(number) || number != std::trunc(number)) return std::nullopt;
        if (number < static_cast<double>(low) || number >= 9223372036854775808.0) return std::nullopt;
        const auto integral = static_cast<int64_t>(number);
        if (integral > high) return std::nullopt;
        return integral;
    }
    return std::nullopt;
}

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

template <class T>
bool ReadInto(const nlohmann::json& obj, std::string_view key, T& out) {
    const nlohmann::json* member = Member(obj, key);
    if (member == nullptr) return false;
    std::optional<T> value = As<T>(*member);
    if (!value) return false;
    out = std::move(*value);
    return true;
}

}  // namespace

std::optional<nlohmann::json> Parse(std::string_view text) {
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    try {
        nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
        if (parsed.is_discarded()) return std::nullopt;
        return parsed;
    } catch (...) {
        // Allocation failure or anything else the parser lets through.
        return std::nullopt;
    }
}

template <>
std::optional<bool> As<bool>(const nlohmann::json& value) {
    if (!value.is_boolean()) return std::nullopt;
    return value.get<bool>();
}

template <>
std::optional<int> As<int>(const nlohmann::json& value) {
    const std::optional<int64_t> number =
        IntegralNumber(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!number) return std::nullopt;
    return static_cast<int>(*number);
}

template <>
std::optional<int64_t> As<int64_t>(const nlohmann::json& value) {
    return IntegralNumber(value, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
}

template <>
std::optional<double> As<double>(const nlohmann::json& value) {
    if (!value.is_number()) return std::nullopt;
    return value.get<double>();
}

template <>
std::optional<float> As<float>(const nlohmann::json& value) {
    const std::optional<double> number = As<double>(value);
    if (!number || std::fabs(*number) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*number);
}

template <>
std::optional<std::string> As<std::string>(const nlohmann::json& value) {
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

const nlohmann::json* Member(const nlohmann::json& obj, std::string_view key) {
    if (!obj.is_object()) return nullptr;
    const auto found = obj.find(key);
    if (found == obj.end()) return nullptr;
    return &*found;
}

bool Read(const nlohmann::json& obj, std::string_view key, bool& out) {
    return ReadInto(obj, key, out);
}
bool Read(const nlohmann::json& obj, std::string_view key, int& out) {
    return ReadInto(obj, key, out);
}
bool Read(const nlohmann::json& obj, std::string_view key, int64_t& out) {
    return ReadInto(obj, key, out);
}
bool Read(const nlohmann::json& obj, std::string_view key, float& out) {
    return ReadInto(obj, key, out);
}
bool Read(const nlohmann::json& obj, std::string_view key, double& out) {
    return ReadInto(obj, key, out);
}
bool Read(const nlohmann::json& obj, std::string_view key, std::string& out) {
    return ReadInto(obj, key, out);
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

}  // namespace engine::json
