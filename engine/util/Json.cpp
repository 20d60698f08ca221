/*
 * Turns JSON text into a document and reads typed values out of it, reporting bad input through
 * return values. Text passes a depth scan before the parser, whose exceptions become an error
 * Result. Values pass through the As conversions, which give nothing when the type or range does
 * not fit. The Read functions join a member lookup to such a conversion and write their output
 * only on success.
 */
#include "engine/util/Json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include <fmt/format.h>

namespace engine::json {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Integral and within [low, high]; doubles outside int64 would make the cast undefined, so the range
// check comes first.
std::optional<int64_t> IntegralNumber(const nlohmann::json& value, int64_t low, int64_t high) {
    if (value.is_number_integer()) {
        // The library counts unsigned numbers as integers too, so they are split off first: 2^64 -
        // 1 fetched as int64_t would come out negative.
        if (value.is_number_unsigned()) {
            const uint64_t number = value.get<uint64_t>();
            // Callers pass a negative low, so an unsigned value can only miss at the top. A
            // negative high would become a huge limit in this cast.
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
        // The fixed bound of 2^63 protects the cast, and a smaller high is checked afterwards on
        // the integer. For int, 3000000000.0 passes here and is refused there.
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

// When the member is absent or does not convert, `out` is untouched, so a default placed there
// beforehand survives.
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

// Counts open brackets outside strings without checking that they match: `[{"a":"[["}]` gives 2.
// Once the depth passes `limit` the scan stops, so a result above the limit means only "too deep",
// not the full depth.
int NestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // An escape covers exactly one character. In `"\\"` the second backslash is the
            // escaped one, so the quote after it closes the string; in `"\""` the middle quote
            // does not.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > deepest) {
                    deepest = depth;
                    if (deepest > limit) return deepest;
                }
                break;
            case ']':
            case '}':
                // A stray closer is the parser's to refuse; it must not let a later run of openers hide.
                if (depth > 0) --depth;
                break;
            default:
                break;
        }
    }
    return deepest;
}

Result<nlohmann::json> ParseDocument(std::string_view text) {
    using R = Result<nlohmann::json>;
    // The mark is cut off before parsing, so the byte position in an error counts from the
    // character after it.
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    // Checked before the parser runs: it would build the whole deep tree first.
    if (NestingDepth(text, kMaxDepth) > kMaxDepth)
        return R::Error(fmt::format("nested deeper than {} levels", kMaxDepth));
    try {
        return R::Ok(nlohmann::json::parse(text.begin(), text.end()));
    } catch (const nlohmann::json::parse_error& e) {
        return R::Error(fmt::format("not valid JSON (at byte {})", e.byte));
    } catch (const std::bad_alloc&) {
        return R::Error("too large to read");
    } catch (...) {
        // Anything else the parser lets through.
        return R::Error("not valid JSON");
    }
}

// For callers that need no reason: the error text is dropped and failure becomes nullopt.
std::optional<nlohmann::json> Parse(std::string_view text) {
    Result<nlohmann::json> parsed = ParseDocument(text);
    if (!parsed) return std::nullopt;
    return std::move(parsed.value());
}

// Describes a value briefly for a message. Lists and objects are given by size, so a large tree is
// not written out; other values appear as JSON, with strings over 40 bytes shortened.
std::string Brief(const nlohmann::json& value) {
    constexpr size_t kMaxText = 40;
    switch (value.type()) {
        case nlohmann::json::value_t::array:
            return value.empty() ? "[]" : fmt::format("a list of {}", value.size());
        case nlohmann::json::value_t::object:
            return value.empty() ? "{}" : fmt::format("an object of {} members", value.size());
        case nlohmann::json::value_t::string: {
            const std::string& text = value.get_ref<const std::string&>();
            if (text.size() <= kMaxText) break;
            // Cut on a character boundary so the message stays valid UTF-8.
            size_t cut = kMaxText;
            while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
            // Going through a json string again adds the quotes and escapes, so a cut string looks
            // like an uncut one apart from the dots.
            return nlohmann::json(text.substr(0, cut) + "...")
                .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        }
        default:
            break;
    }
    // The default handler throws on invalid UTF-8; `replace` substitutes the bad bytes, so the
    // message can still be built.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// With a range of 0 to 10, 25 gives 10, -3 gives 0, 7.0 gives 7 and 2.5 gives nullopt. Bounds
// given in the wrong order are swapped first, since std::clamp requires low <= high.
std::optional<int> AsClamped(const nlohmann::json& value, int low, int high) {
    if (low > high) std::swap(low, high);
    if (value.is_number_unsigned()) {
        const uint64_t number = value.get<uint64_t>();
        return number > static_cast<uint64_t>(high) ? high : std::max(low, static_cast<int>(number));
    }
    // Unsigned values have already returned. Clamping happens in 64 bits before narrowing, so
    // -5000000000 becomes low instead of wrapping.
    if (value.is_number_integer())
        return static_cast<int>(std::clamp<int64_t>(value.get<int64_t>(), low, high));
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // NaN has to be stopped here: it would fail both comparisons below and reach the cast.
        // Infinity is let through and ends at one of the bounds.
        if (std::isnan(number) || (std::isfinite(number) && number != std::trunc(number)))
            return std::nullopt;
        if (number <= static_cast<double>(low)) return low;
        if (number >= static_cast<double>(high)) return high;
        return static_cast<int>(number);
    }
    return std::nullopt;
}

// The span points into `array`, which must outlive it and not be resized meanwhile. A value that
// is not an array gives an empty span, and a maxCount beyond the size gives all elements.
std::span<const nlohmann::json> FirstElements(const nlohmann::json& array, size_t maxCount) {
    if (!array.is_array()) return {};
    const auto& elements = array.get_ref<const nlohmann::json::array_t&>();
    return std::span<const nlohmann::json>(elements.data(), std::min(elements.size(), maxCount));
}

// There is no conversion from other types: 1 and "true" are both refused.
template <>
std::optional<bool> As<bool>(const nlohmann::json& value) {
    if (!value.is_boolean()) return std::nullopt;
    return value.get<bool>();
}

// A whole number written as a float is accepted, so 3.0 reads as 3, while 3.5 and 3000000000 give
// nullopt.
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

// Integers are accepted as well; beyond 2^53 they may be rounded to the nearest double.
template <>
std::optional<double> As<double>(const nlohmann::json& value) {
    if (!value.is_number()) return std::nullopt;
    return value.get<double>();
}

template <>
std::optional<float> As<float>(const nlohmann::json& value) {
    const std::optional<double> number = As<double>(value);
    // The range is checked while still a double, because casting a value too large for float is
    // undefined: 1e39 is refused.
    if (!number || std::fabs(*number) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*number);
}

template <>
std::optional<std::string> As<std::string>(const nlohmann::json& value) {
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

// The pointer refers into `obj` and lasts only while that member does. A member holding JSON null
// is found and returned, unlike a missing one; the typed reads then refuse it.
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

// An out-of-range number is pulled to a bound and counts as read, where the plain int read would
// refuse it. A fraction or another type still returns false and leaves `out` alone.
bool ReadClamped(const nlohmann::json& obj, std::string_view key, int& out, int low, int high) {
    const nlohmann::json* member = Member(obj, key);
    if (member == nullptr) return false;
    const std::optional<int> value = AsClamped(*member, low, high);
    if (!value) return false;
    out = *value;
    return true;
}

// Only A to Z are folded, without regard to locale. Bytes of multi-byte UTF-8 characters must
// match exactly, so "É" and "é" differ.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

}  // namespace engine::json
