#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

// Tolerant reading of JSON records into fields that already hold their defaults. Every reader leaves
// its target untouched and answers false when the member is missing, null or of the wrong kind, so a
// damaged or older file degrades to defaults member by member instead of failing as a whole.
namespace engine::json {

// Parses a whole document. Answers nullopt for anything that is not exactly one JSON value (with
// surrounding whitespace); a leading UTF-8 byte-order mark is skipped. Never throws.
std::optional<nlohmann::json> Parse(std::string_view text);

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

// The member `key` of `obj`, or null when `obj` is not an object or has no such member.
const nlohmann::json* Member(const nlohmann::json& obj, std::string_view key);

bool Read(const nlohmann::json& obj, std::string_view key, bool& out);
bool Read(const nlohmann::json& obj, std::string_view key, int& out);
bool Read(const nlohmann::json& obj, std::string_view key, int64_t& out);
bool Read(const nlohmann::json& obj, std::string_view key, float& out);
bool Read(const nlohmann::json& obj, std::string_view key, double& out);
bool Read(const nlohmann::json& obj, std::string_view key, std::string& out);

// An array member replaces `out` with its elements; elements of the wrong kind are skipped.
template <class T>
bool Read(const nlohmann::json& obj, std::string_view key, std::vector<T>& out) {
    const nlohmann::json* member = Member(obj, key);
    if (member == nullptr || !member->is_array()) return false;
    std::vector<T> items;
    items.reserve(member->size());
    for (const nlohmann::json& element : *member) {
        if (std::optional<T> item = As<T>(element)) items.push_back(std::move(*item));
    }
    out = std::move(items);
    return true;
}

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

// Reads an enumeration written either by name or by its integer value; a name or number that is not
// in the table leaves `out` untouched. A name matches exactly first, then ignoring ASCII case.
template <class E>
bool ReadEnum(const nlohmann::json& obj, std::string_view key, E& out,
              std::type_identity_t<EnumNames<E>> names) {
    static_assert(std::is_enum_v<E>, "ReadEnum reads enumerations only");
    const nlohmann::json* member = Member(obj, key);
    if (member == nullptr) return false;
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

}  // namespace engine::json
