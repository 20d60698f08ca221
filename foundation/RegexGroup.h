#pragma once
// One capture group of a regular-expression match. Positions are byte offsets in the text that was matched.
// A group that took no part in the match has `success` false, index and length 0 and an empty value.
#include <cstddef>
#include <string>

struct RegexGroup {
    // The group's name, or its number as text for a group without one ("0" is the whole match).
    std::string name;
    bool success = false;
    std::size_t index = 0;
    std::size_t length = 0;
    std::string value;
};
