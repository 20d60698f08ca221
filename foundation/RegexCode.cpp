/*
 * Builds a name for each group number when the expression is compiled, and later turns a name or a
 * written number back into a group number. The lookup reads PCRE2's own name table, because
 * several groups may share one name.
 */
#include "foundation/RegexCode.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

RegexCode::RegexCode(pcre2_code* compiled) : code(compiled) {
    std::uint32_t captures = 0;
    pcre2_pattern_info(compiled, PCRE2_INFO_CAPTURECOUNT, &captures);
    // One more than the captures, for group 0. With (?<y>a)(b) the names become "0", "y" and "2".
    names.resize(captures + 1);
    for (std::uint32_t i = 0; i <= captures; ++i) names[i] = std::to_string(i);

    std::uint32_t nameCount = 0;
    std::uint32_t entrySize = 0;
    PCRE2_SPTR table = nullptr;
    pcre2_pattern_info(compiled, PCRE2_INFO_NAMECOUNT, &nameCount);
    pcre2_pattern_info(compiled, PCRE2_INFO_NAMEENTRYSIZE, &entrySize);
    pcre2_pattern_info(compiled, PCRE2_INFO_NAMETABLE, &table);
    std::vector<bool> named(names.size(), false);
    // Each entry: the group number in two bytes, most significant first, then the zero-ended name. The table
    // is sorted by name, so a number that several names share keeps the first in that order.
    for (std::uint32_t i = 0; i < nameCount; ++i) {
        PCRE2_SPTR entry = table + static_cast<std::size_t>(i) * entrySize;
        // Bytes 1 and 2 give 1 * 256 + 2 = 258.
        const std::size_t number = (static_cast<std::size_t>(entry[0]) << 8) | entry[1];
        if (number >= names.size() || named[number]) continue;
        names[number] = reinterpret_cast<const char*>(entry + 2);
        named[number] = true;
    }
}

int RegexCode::FindGroup(std::string_view name, const pcre2_match_data* data) const {
    if (name.empty()) return -1;
    // Names in PCRE2 cannot start with a digit, so an all-digit name can only be a number. "007"
    // reads as 7, and a value too large for int answers -1.
    if (std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        int number = -1;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
        if (error != std::errc() || end != name.data() + name.size() || number >= GroupCount()) return -1;
        return number;
    }
    // The scan needs a zero-ended string, which a string_view does not promise.
    const std::string key(name);
    PCRE2_SPTR first = nullptr;
    PCRE2_SPTR last = nullptr;
    const int entrySize =
        pcre2_substring_nametable_scan(code.get(), reinterpret_cast<PCRE2_SPTR>(key.c_str()), &first, &last);
    if (entrySize <= 0) return -1;
    const auto numberAt = [](PCRE2_SPTR entry) { return (static_cast<int>(entry[0]) << 8) | entry[1]; };
    const PCRE2_SIZE* offsets = data ? pcre2_get_ovector_pointer(const_cast<pcre2_match_data*>(data)) : nullptr;
    const std::uint32_t pairs = data ? pcre2_get_ovector_count(const_cast<pcre2_match_data*>(data)) : 0;
    // Entries of one name lie side by side from first to last. The first group that took part in
    // the match wins, so for a name shared by groups 1 and 2 where only 2 matched, the answer is
    // 2.
    for (PCRE2_SPTR entry = first; entry <= last; entry += entrySize) {
        const int number = numberAt(entry);
        if (offsets && static_cast<std::uint32_t>(number) < pairs && offsets[2 * number] != PCRE2_UNSET)
            return number;
    }
    // Without match data, or when none of them took part, the first entry's number still tells the
    // caller that the name exists.
    return numberAt(first);
}
