#pragma once
// One rule for RegexGroupReplacer: the text of every group named `GroupName` becomes `NewValue`; an empty
// `NewValue` leaves the group as it is.
#include <string>

struct GroupReplaceInfo {
    std::string GroupName;
    std::string NewValue;
};
