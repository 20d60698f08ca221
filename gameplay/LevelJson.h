#pragma once
// Reading and writing the level records' enumerations: by name where the format says so, as integers
// elsewhere. Reading accepts either form, and a value outside the enumeration keeps the default.
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/util/Json.h"

namespace Ornath::Data {

class LevelJson {
public:
    template <class E, class Table>
    static nlohmann::ordered_json Name(E value, const Table& names) {
        const std::string_view name = engine::json::NameOf<E>(value, names);
        if (name.empty()) return static_cast<int>(value);  // no name: the number, as a general writer would
        return std::string(name);
    }
    template <class E>
    static nlohmann::ordered_json Number(E value) {
        return static_cast<int>(value);
    }
    // One array element read as an enumeration, by name or number.
    template <class E, class Table>
    static std::optional<E> Element(const nlohmann::json& element, const Table& names) {
        E out{};
        if (!engine::json::ReadEnumValue<E>(element, out, names)) return std::nullopt;
        return out;
    }
};

}  // namespace Ornath::Data
