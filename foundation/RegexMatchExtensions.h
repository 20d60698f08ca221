#pragma once
// Text built from the named groups of a regular-expression match: a group's text swapped for another.
// Positions are byte offsets (UTF-8).
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/RegexMatch.h"

class RegexMatchExtensions {
public:
    using GroupValue = std::pair<std::string, std::string>;  // group name, new text

    // The match's own text with the group's text replaced. A group that did not take part is logged (as
    // below) and the match's text comes back unchanged; a group reaching outside the match (in a
    // look-around) is cut to the match.
    static std::string ReplaceGroup(const RegexMatch& match, std::string_view groupName,
                                    std::string_view replacement);

    // `input` with the group's span (its place in the matched text) replaced, or nullopt, logging
    // "Group Name: <name> hasn't matched.", when the group took no part in the match.
    static std::optional<std::string> ReplaceGroup(const RegexMatch& match, std::string_view input,
                                                   std::string_view groupName, std::string_view replacement);

    // Matches `expression` once in `input` and replaces each listed group, in the list's order. The list
    // must have one entry per group of the expression, group 0 included, or nothing is replaced and
    // "Matched <groups>, is not equal to param group <entries>." is logged. Each group keeps its place in
    // the input however the earlier replacements changed the length of the text before it. nullopt when
    // the expression does not compile (logged) or at the first group that did not take part.
    static std::optional<std::string> ReplaceGroups(std::string_view expression, std::string_view input,
                                                    const std::vector<GroupValue>& groups);
};
