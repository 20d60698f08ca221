#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/util/Result.h"

// Tolerant reading of JSON records into fields that already hold their defaults. Every reader leaves
// its target untouched and answers false when the member is missing, null or of the wrong kind, so a
// damaged or older file degrades to defaults member by member instead of failing as a whole.
namespace engine::json {

// The deepest nesting of arrays and objects any document may have. Nothing the game reads comes near
// it; a deeper one is damage, and refusing it at parse time keeps every later copy, comparison, dump and
// destruction of the tree (each recursive, once per level) far from the end of the stack.
inline constexpr int kMaxDepth = 64;

// Parses a whole document: every JSON read, stored or shipped, goes through here. Refuses anything that
// is not exactly one JSON value (with surrounding whitespace) or that nests deeper than kMaxDepth, with a
// short reason for the log; a leading UTF-8 byte-order mark is skipped. Never throws.
Result<nlohmann::json> ParseDocument(std::string_view text);

// ParseDocument without the reason.
std::optional<nlohmann::json> Parse(std::string_view text);

// How deeply arrays and objects nest in `text`, counting brackets outside strings (a scalar is 0, "[]"
// is 1). Stops counting once past `limit`, so a hostile text costs one pass and no memory.
int NestingDepth(std::string_view text, int limit = kMaxDepth);

// A short, bounded description of a value for a log line or an error message: scalars as written
// (long strings cut), arrays and objects by their kind and size, never their whole content.
std::string Brief(const nlohmann::json& value);

// Converts one JSON value, or answers nullopt when its kind does not fit. Numbers convert when the
// value is representable: 3.0 reads as an int, 3.5 and 1e12 do not; any number reads as a float or a
// double.
template <class T>
std::optional<T> As(const nlohmann::json& value);

template <>
std::optional<bool> As<bool>(const nlohmann::json& value);
template <>
std::optional<int> As<int>(const nlohmann::json& value);
template <>
std::optional<int64_t> As<int64_t>(const nlohmann::json& value);
template <>
std::optional<float> As<float>(const nlohmann::json& value);
template <>
std::optional<double> As<double>(const nlohmann::json& value);
template <>
std::optional<std::string> As<std::string>(const nlohmann::json& value);

// A whole number clamped into [low, high]: numbers beyond either end (2^31, 1e300, -1e300) read as that
// end. Fractions and anything that is not a number answer nullopt.
std::optional<int> AsClamped(const nlohmann::json& value, int low, int high);

// The member `key` of `obj`, or null when `obj` is not an object or has no such member.
const nlohmann::json* Member(const nlohmann::json& obj, std::string_view key);

bool Read(const nlohmann::json& obj, std::string_view key, bool& out);
bool Read(const nlohmann::json& obj, std::string_view key, int& out);
bool Read(const nlohmann::json& obj, std::string_view key, int64_t& out);
bool Read(const nlohmann::json& obj, std::string_view key, float& out);
bool Read(const nlohmann::json& obj, std::string_view key, double& out);
bool Read(const nlohmann::json& obj, std::string_view key, std::string& out);

// Reads a whole number into `out` clamped into [low, high] (see AsClamped).
bool ReadClamped(const nlohmann::json& obj, std::string_view key, int& out, int low, int high);

// An array member replaces `out` with its elements; elements of the wrong kind are skipped. At most
// `maxCount` elements are kept: a list longer than its record can hold is cut before anything more is
// built from it.
template <class T>
bool Read(const nlohmann::json& obj, std::string_view key, std::vector<T>& out,
          size_t maxCount = static_cast<size_t>(-1)) {
    const nlohmann::json* member = Member(obj, key);
    if (member == nullptr || !member->is_array()) return false;
    std::vector<T> items;
    items.reserve(std::min(member->size(), maxCount));
    for (const nlohmann::json& element : *member) {
        if (items.size() >= maxCount) break;
        if (std::optional<T> item = As<T>(element)) items.push_back(std::move(*item));
    }
    out = std::move(items);
    return true;
}

// The first `maxCount` elements of an array (none for anything else), so a reader can walk a list from a
// file without building more than its record keeps.
std::span<const nlohmann::json> FirstElements(const nlohmann::json& array, size_t maxCount);

template <class E>
using EnumNames = std::span<const std::pair<E, std::string_view>>;

// Answers "" for a value that is not in the table.
template <class E>
std::string_view NameOf(E value, std::type_identity_t<EnumNames<E>> names) {
    for (const auto& [entry, name] : names) {
        if (entry == value) return name;
    }
    return {};
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

// Reads one value as an enumeration written either by name or by its integer value; a name or number
// that is not in the table leaves `out` untouched. A name matches exactly first, then ignoring ASCII case.
template <class E>
bool ReadEnumValue(const nlohmann::json& value, E& out, std::type_identity_t<EnumNames<E>> names) {
    static_assert(std::is_enum_v<E>, "ReadEnumValue reads enumerations only");
    const nlohmann::json* member = &value;
    if (member->is_string()) {
        const std::string& text = member->get_ref<const std::string&>();
        for (const bool exact : {true, false}) {
            for (const auto& [entry, name] : names) {
                if (exact ? name == text : EqualsIgnoringAsciiCase(name, text)) {
                    out = entry;
                    return true;
                }
            }
        }
        return false;
    }
    const std::optional<int64_t> number = As<int64_t>(*member);
    if (!number) return false;
    for (const auto& entry : names) {
        if (static_cast<int64_t>(entry.first) == *number) {
            out = entry.first;
            return true;
        }
    }
    return false;
}

// The member `key` of `obj` read as by ReadEnumValue.
template <class E>
bool ReadEnum(const nlohmann::json& obj, std::string_view key, E& out,
              std::type_identity_t<EnumNames<E>> names) {
    const nlohmann::json* member = Member(obj, key);
    if (member == nullptr) return false;
    return ReadEnumValue<E>(*member, out, names);
}

}  // namespace engine::json
