#pragma once
// One thing wrong with a level file, as the checker prints it: "<file>: <reason>".
#include <string>

namespace Ornath::Tools {

struct LevelProblem {
    std::string File;
    std::string Reason;

    std::string ToString() const { return File + ": " + Reason; }
    bool operator==(const LevelProblem&) const = default;
};

}  // namespace Ornath::Tools
