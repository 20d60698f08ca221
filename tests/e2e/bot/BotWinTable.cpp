/*
 * Sums up recorded bot runs per level and prints them as text. The runs sit in a map keyed by
 * level, so each walk over it goes in ascending level order, which the page ranges and the list of
 * unwon levels rely on. IsWon is the one test of a won level, and the counts, the list and the
 * page rows build on it.
 */
#include "BotWinTable.h"

#include <algorithm>
#include <cstdio>

namespace bot {
namespace {

// Rounds to a whole percent: 11 of 12 gives "92 %". A whole of zero gives "0 %" instead of
// dividing by zero.
std::string Percent(int part, int whole) {
    char text[16];
    std::snprintf(text, sizeof text, "%.0f %%", whole > 0 ? 100.0 * part / whole : 0.0);
    return text;
}

}  // namespace

bool BotWinTable::IsWon(int level) const {
    const auto it = _runs.find(level);
    return it != _runs.end() &&
           std::any_of(it->second.begin(), it->second.end(), [](const LevelRun& run) { return run.Won(); });
}

int BotWinTable::WonLevelCount() const {
    int won = 0;
    for (const auto& [level, runs] : _runs) won += IsWon(level) ? 1 : 0;
    return won;
}

std::vector<int> BotWinTable::NeverWon() const {
    std::vector<int> levels;
    for (const auto& [level, runs] : _runs) {
        if (!IsWon(level)) levels.push_back(level);
    }
    return levels;
}

void BotWinTable::PrintPages(std::ostream& out) const {
    out << "| Page | Levels | Won | Win rate | Winning runs | Mean moves to win |\n"
        << "|---|---|---|---|---|---|\n";
    std::map<int, std::vector<int>> pages;
    // Levels count from 1, so with 12 to a page level 12 falls on index 0 and level 13 on index 1.
    for (const auto& [level, runs] : _runs) pages[(level - 1) / LevelsPerPage].push_back(level);
    for (const auto& [page, levels] : pages) {
        int won = 0, runs = 0, winningRuns = 0, winMoves = 0;
        for (const int level : levels) {
            won += IsWon(level) ? 1 : 0;
            for (const LevelRun& run : _runs.at(level)) {
                ++runs;
                if (run.Won()) {
                    ++winningRuns;
                    winMoves += run.Moves;
                }
            }
        }
        char moves[16];
        // Only winning runs enter the mean: wins in 10 and 15 moves print 12.5, and a page without
        // a win prints 0.0.
        std::snprintf(moves, sizeof moves, "%.1f", winningRuns > 0 ? double(winMoves) / winningRuns : 0.0);
        out << "| " << page + 1 << " | " << levels.front() << "-" << levels.back() << " | " << won << "/"
            << levels.size() << " | " << Percent(won, static_cast<int>(levels.size())) << " | " << winningRuns
            << "/" << runs << " | " << moves << " |\n";
    }
    out << "| all | " << LevelCount() << " | " << WonLevelCount() << "/" << LevelCount() << " | "
        << Percent(WonLevelCount(), LevelCount()) << " | | |\n";
}

void BotWinTable::PrintLevels(std::ostream& out) const {
    for (const auto& [level, runs] : _runs) {
        out << "level " << level << ":";
        for (const LevelRun& run : runs) {
            out << "  seed " << run.Seed << " " << LevelRun::Describe(run.Result) << " after " << run.Moves
                << " moves;";
        }
        out << "\n";
    }
}

}  // namespace bot
