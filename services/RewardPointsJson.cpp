/*
 * Parses a JSON text into fresh records and gives up on the whole text at the first member of the
 * wrong kind. Small readers each take one member and are chained with &&, so a failure stops the
 * chain and the half-filled record is dropped together with the local table. The two tables come
 * from a top-level array, the pacing record from a single top-level object. Nothing is kept
 * between calls.
 */
#include "services/RewardPointsJson.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/util/Json.h"

namespace {

using nlohmann::json;

// Each reader answers false when the member is present but cannot be read; a missing member keeps `out`.
bool ReadInt(const json& obj, const char* key, int& out) {
    const auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return true;
    if (!it->is_number()) return false;
    out = RewardPointsJson::ClampToInt(it->get<double>());
    return true;
}

bool ReadDouble(const json& obj, const char* key, double& out) {
    const auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return true;
    if (!it->is_number()) return false;
    const double value = it->get<double>();
    // Unlike ReadInt, which saturates, this refuses infinity and NaN, so neither can reach the
    // point calculations through Rdm, Num or Ctr.
    if (!std::isfinite(value)) return false;
    out = value;
    return true;
}

bool ReadText(const json& obj, const char* key, std::string& out) {
    const auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

template <class E>
bool ReadKind(const json& obj, std::initializer_list<std::pair<E, const char*>> names, E& out) {
    const auto it = obj.find("Type");
    if (it == obj.end() || it->is_null()) return true;
    if (it->is_number()) {
        // A number is cast without being looked up in names, so it may match no enumerator; only
        // text is held to the list.
        out = static_cast<E>(RewardPointsJson::ClampToInt(it->get<double>()));
        return true;
    }
    if (!it->is_string()) return false;
    for (const auto& [value, name] : names) {
        if (engine::json::EqualsIgnoringAsciiCase(it->get<std::string>(), name)) {
            out = value;
            return true;
        }
    }
    return false;
}

template <class Entry, class E>
bool ReadEntries(const json& obj, const char* key, std::initializer_list<std::pair<E, const char*>> names,
                 std::vector<Entry>& out) {
    const auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return true;
    if (!it->is_array()) return false;
    // Entries gather in a local vector and replace out only once all of them are read, so a bad
    // element leaves out as it was.
    std::vector<Entry> entries;
    for (const json& element : *it) {
        if (!element.is_object()) return false;
        Entry entry;
        if (!ReadKind(element, names, entry.Type) || !ReadDouble(element, "Num", entry.Num)) return false;
        entries.push_back(entry);
    }
    out = std::move(entries);
    return true;
}

std::optional<json> ParseArray(std::string_view text) {
    std::optional<json> document = engine::json::Parse(text);
    // An empty array passes here and gives the caller an empty table, which is not the same answer
    // as none.
    if (!document || !document->is_array()) return std::nullopt;
    return document;
}

}  // namespace

int RewardPointsJson::ClampToInt(double value) {
    // NaN must be caught first: it fails both comparisons below and would reach the cast, which is
    // undefined for it. The bounds are tested before the cast for the same reason, so 3e9 gives
    // 2147483647.
    if (std::isnan(value)) return 0;
    constexpr double low = std::numeric_limits<int32_t>::min();
    constexpr double high = std::numeric_limits<int32_t>::max();
    if (value <= low) return std::numeric_limits<int32_t>::min();
    if (value >= high) return std::numeric_limits<int32_t>::max();
    return static_cast<int>(value);
}

std::optional<std::vector<TakeFix>> RewardPointsJson::ReadTakeTable(std::string_view text) {
    const std::optional<json> document = ParseArray(text);
    if (!document) return std::nullopt;
    std::vector<TakeFix> table;
    for (const json& element : *document) {
        if (!element.is_object()) return std::nullopt;
        TakeFix entry;
        const bool read =
            ReadInt(element, "ID", entry.ID) && ReadText(element, "Toke", entry.Toke) &&
            ReadDouble(element, "Rdm", entry.Rdm) &&
            ReadEntries(element, "Targets", {std::pair{TargetKind::NormalEgg, "NormalEgg"}}, entry.Targets) &&
            ReadEntries(element, "Rewards",
                        {std::pair{RewardKind::Coin, "Coin"}, std::pair{RewardKind::Diamond, "Diamond"}},
                        entry.Rewards);
        if (!read) return std::nullopt;
        table.push_back(std::move(entry));
    }
    return table;
}

std::optional<std::vector<RdmLimtBean>> RewardPointsJson::ReadLimitTable(std::string_view text) {
    const std::optional<json> document = ParseArray(text);
    if (!document) return std::nullopt;
    std::vector<RdmLimtBean> rows;
    for (const json& element : *document) {
        if (!element.is_object()) return std::nullopt;
        RdmLimtBean row;
        if (!ReadInt(element, "LimtA", row.LimtA) || !ReadDouble(element, "Ctr", row.Ctr))
            return std::nullopt;
        // Rows keep the order of the text. GetMultiplier takes the first row that covers today's
        // count, so that order decides the result.
        rows.push_back(row);
    }
    return rows;
}

std::optional<XBean> RewardPointsJson::ReadConfig(std::string_view text) {
    const std::optional<json> document = engine::json::Parse(text);
    if (!document || !document->is_object()) return std::nullopt;
    // Starts from a new record and not from the settings in use, so {"MinRdm":50} also puts the
    // other three members back to their XBean defaults.
    XBean config;
    const bool read = ReadInt(*document, "MinRdm", config.MinRdm) &&
                      ReadInt(*document, "FixTmpSec", config.FixTmpSec) &&
                      ReadInt(*document, "FixTmpGuSec", config.FixTmpGuSec) &&
                      ReadInt(*document, "XRandom", config.XRandom);
    if (!read) return std::nullopt;
    return config;
}
