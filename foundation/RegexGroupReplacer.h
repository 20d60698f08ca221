#pragma once
// Rewrites the groups of many matches at once by group name.
#include <string>
#include <string_view>
#include <vector>

#include "foundation/GroupReplaceInfo.h"
#include "foundation/RegexMatch.h"

class RegexGroupReplacer {
public:
    // For each match, for each of its groups in number order: the first rule whose GroupName is the
    // group's name replaces the group's text in `input` (the text the matches were found in) by its
    // NewValue. Rules with an empty NewValue and groups that took no part in their match are passed over.
    // Each group keeps its place however earlier replacements changed the length of the text before it.
    static std::string ReplaceGroups(const std::vector<RegexMatch>& matches,
                                     const std::vector<GroupReplaceInfo>& infos, std::string_view input);
};
