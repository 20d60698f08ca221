#pragma once
// Checks level files the way the game will meet them: the folder's numbering as the game counts it, each
// file's text through the game's own JSON reader and level record, then the format's members and the
// level's promises (LevelSchema, LevelRules).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/level_checker/LevelProblem.h"

namespace Ornath::Tools {

class LevelChecker {
public:
    struct Report {
        std::vector<LevelProblem> Problems;
        // How many levels the game would load from the folder: the run of numbers from 1 without a gap.
        int LevelCount = 0;

        bool Ok() const { return Problems.empty(); }
    };

    // Every file of a level folder. Besides each level's own problems it reports files the game would
    // never read: names it does not ask for, levels after a gap in the numbering, and a second file of
    // one level hidden behind the one the game picks. Problems come in level order, other files after.
    static Report CheckFolder(const std::filesystem::path& folder);

    // One file on its own. When its name is "Level_<n>.<ext>" the level's Id must be n.
    static std::vector<LevelProblem> CheckFile(const std::filesystem::path& file);

    // The reasons a level text is unusable; empty when it is sound.
    static std::vector<std::string> CheckText(std::string_view text, std::optional<int> fileLevelId);

    // n for a file the game can load as level n ("Level_12.json", or with another extension the game's
    // resource lookup tries); nullopt for any other name, "Level_012.json" included.
    static std::optional<int> LevelNumberOf(const std::filesystem::path& file);
};

}  // namespace Ornath::Tools
