// level_checker: checks level folders (or single level files) and prints one line per problem,
// "<file>: <reason>". Exits 1 when there is any problem, 2 on a usage error, and 0 with a one-line
// summary otherwise.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "tools/level_checker/LevelChecker.h"

int main(int argc, char** argv) {
    using Ornath::Tools::LevelChecker;
    using Ornath::Tools::LevelProblem;
    if (argc < 2) {
        fmt::print(stderr, "usage: {} <level folder or file>...\n", argc > 0 ? argv[0] : "level_checker");
        return 2;
    }
    std::vector<LevelProblem> problems;
    int levels = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path target = argv[i];
        std::error_code error;
        if (std::filesystem::is_regular_file(target, error)) {
            std::vector<LevelProblem> found = LevelChecker::CheckFile(target);
            problems.insert(problems.end(), found.begin(), found.end());
            ++levels;
        } else {
            LevelChecker::Report report = LevelChecker::CheckFolder(target);
            problems.insert(problems.end(), report.Problems.begin(), report.Problems.end());
            levels += report.LevelCount;
        }
    }
    for (const LevelProblem& p : problems) fmt::print("{}\n", p.ToString());
    if (!problems.empty()) {
        fmt::print(stderr, "level_checker: {} problem{} found\n", problems.size(),
                   problems.size() == 1 ? "" : "s");
        return 1;
    }
    fmt::print("level_checker: {} level{} checked, no problems\n", levels, levels == 1 ? "" : "s");
    return 0;
}
