#pragma once
// The compiled form of a regular expression, shared by the expression and every match made with it. Only
// the regular-expression sources include this header: PCRE2 stays out of every other file.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/RegexMatch.h"

struct RegexCode {
    struct FreeCode {
        void operator()(pcre2_code* code) const { pcre2_code_free(code); }
    };
    struct FreeMatchData {
        void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
    };
    using MatchData = std::unique_ptr<pcre2_match_data, FreeMatchData>;

    explicit RegexCode(pcre2_code* compiled);

    // Every group, group 0 included.
    int GroupCount() const { return static_cast<int>(names.size()); }
    // The number of the group called `name` that took part in the match held in `data`, the first such
    // when several share the name; a name made of digits is the group's number. -1 for no such group.
    int FindGroup(std::string_view name, const pcre2_match_data* data) const;

    std::unique_ptr<pcre2_code, FreeCode> code;
    // Indexed by group number: the group's name from the expression's name table, or its number as text.
    std::vector<std::string> names;
};

// What a RegexMatch holds: the expression, the searched text (shared by the matches of one search) and
// PCRE2's match data, whose offsets point into that text.
struct RegexMatch::State {
    std::shared_ptr<const RegexCode> code;
    std::shared_ptr<const std::string> input;
    RegexCode::MatchData data;
    bool matched = false;
};
