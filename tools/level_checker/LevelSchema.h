#pragma once
// The shape of a level file before the game's reader sees it. The reader is tolerant on purpose: a
// missing or mistyped member keeps its default and an unknown enumeration value is dropped, so a typo in
// a shipped level would silently turn a goal into nothing or a star into an empty cell. This finds those
// typos by looking at the members the reader would have skipped.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Ornath::Tools {

class LevelSchema {
public:
    // One reason per member the reader would skip or default; empty when the reader takes everything as
    // written. Goals and blocks are named by their place in their list, from 1.
    static std::vector<std::string> Check(const nlohmann::json& level);

private:
    static void CheckGoal(const nlohmann::json& goal, const std::string& where,
                          std::vector<std::string>& out);
    static void CheckBlock(const nlohmann::json& block, const std::string& where,
                           std::vector<std::string>& out);
};

}  // namespace Ornath::Tools
