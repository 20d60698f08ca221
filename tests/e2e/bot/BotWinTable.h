#pragma once
// The bot's results over the level set: per level, whether one of its seeds won it and in how many moves;
// per page of the level list, the share of levels won. Printed as a Markdown table.
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "LevelBotRunner.h"

namespace bot {

class BotWinTable {
public:
    static constexpr int LevelsPerPage = 12;

    void Add(const LevelRun& run) { _runs[run.Level].push_back(run); }

    int LevelCount() const { return static_cast<int>(_runs.size()); }
    int WonLevelCount() const;
    bool IsWon(int level) const;
    // Levels none of whose runs won, in order.
    std::vector<int> NeverWon() const;

    // One row per page: levels, won, win rate, and the runs (won / played) and mean moves of the wins.
    void PrintPages(std::ostream& out) const;
    // One line per level: each run's seed, end and moves.
    void PrintLevels(std::ostream& out) const;

private:
    std::map<int, std::vector<LevelRun>> _runs;
};

}  // namespace bot
