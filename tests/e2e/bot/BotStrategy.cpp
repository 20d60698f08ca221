#include "BotStrategy.h"

#include <algorithm>

#include "BotRoom.h"

namespace bot {

using Ornath::Data::BlockColor;
using Ornath::Data::BlockType;
using Ornath::Data::CoverType;
using Ornath::Data::GoalType;

namespace {

bool Matches(const BotGoal& goal, GoalType type, BlockColor color) {
    return type == goal.Type && (type != GoalType::ColorChange || color == goal.Color);
}

// Without the level's library: the biggest pieces, whose lack of room ends most games.
const BotLibrary& BigShapes() {
    static const BotLibrary shapes{
        {BotRoom::ShapeOf({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}})},
        {BotRoom::ShapeOf({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}})},
        {BotRoom::ShapeOf({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}})},
        {BotRoom::ShapeOf({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}})},
    };
    return shapes;
}

}  // namespace

std::vector<BotStrategy::Candidate> BotStrategy::Placements(const BotBoard& board,
                                                            const std::vector<const BotPiece*>& tray,
                                                            const std::vector<BotGoal>& goals,
                                                            const BotLevel& level) {
    std::vector<Candidate> candidates;
    std::vector<const BotPiece*> others;
    for (const BotPiece* piece : tray) {
        others.clear();
        for (const BotPiece* other : tray) {
            if (other != piece) others.push_back(other);
        }
        const auto consider = [&](Vector2Int origin) {
            std::optional<BotOutcome> outcome = BotPlacement::Simulate(board, *piece, origin, level);
            if (!outcome) return;
            const BotScore score = Score(*outcome, others, goals, level);
            candidates.push_back({piece, origin, std::move(*outcome), score});
        };
        if (piece->Origins) {
            for (const Vector2Int origin : *piece->Origins) consider(origin);
            continue;
        }
        for (int y = 0; y < board.Width; ++y) {
            for (int x = 0; x < board.Width; ++x) consider({x, y});
        }
    }
    return candidates;
}

std::optional<double> BotStrategy::BestFollowUp(const Candidate& first,
                                                const std::vector<const BotPiece*>& tray,
                                                const std::vector<BotGoal>& goals, const BotLevel& level) {
    std::vector<const BotPiece*> rest;
    for (const BotPiece* piece : tray) {
        if (piece != first.Piece) rest.push_back(piece);
    }
    // The cells the game accepted applied to the board before the first move; the follow-up tries every cell.
    std::vector<BotPiece> unrestricted;
    unrestricted.reserve(rest.size());
    for (const BotPiece* piece : rest) {
        unrestricted.push_back(*piece);
        unrestricted.back().Origins.reset();
    }
    std::vector<const BotPiece*> pieces;
    for (const BotPiece& piece : unrestricted) pieces.push_back(&piece);

    std::optional<double> best;
    for (const Candidate& second :
         Placements(first.Outcome.Board, pieces, GoalsAfter(first.Outcome, goals), level)) {
        if (!best || second.Score.Total > *best) best = second.Score.Total;
    }
    return best;
}

std::optional<BotChoice> BotStrategy::ChooseMove(const BotBoard& board, const std::vector<BotPiece>& tray,
                                                 const std::vector<BotGoal>& goals, const BotLevel& level) {
    std::vector<const BotPiece*> pieces;
    for (const BotPiece& piece : tray) pieces.push_back(&piece);
    const std::vector<Candidate> candidates = Placements(board, pieces, goals, level);
    if (candidates.empty()) return std::nullopt;

    // Stable, so equal scores keep tray and cell order.
    std::vector<size_t> order(candidates.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return candidates[a].Score.Total > candidates[b].Score.Total;
    });

    const auto choiceOf = [](const Candidate& c, double value) {
        return BotChoice{{c.Piece->Slot, c.Origin}, c.Score, value};
    };
    const Candidate& top = candidates[order.front()];
    if (pieces.size() < 2 || top.Score.Wins) return choiceOf(top, top.Score.Total);

    std::optional<BotChoice> best;
    const size_t width = std::min(order.size(), static_cast<size_t>(LookAheadWidth));
    for (size_t rank = 0; rank < width; ++rank) {
        const Candidate& first = candidates[order[rank]];
        double value = first.Score.Total;
        if (!first.Score.Loses) {
            if (const std::optional<double> next = BestFollowUp(first, pieces, goals, level)) {
                value = first.Score.Immediate + *next;
            }
        }
        if (!best || value > best->Value) best = choiceOf(first, value);
    }
    return best;
}

BotScore BotStrategy::Score(const BotOutcome& outcome, const std::vector<const BotPiece*>& others,
                            const std::vector<BotGoal>& goals, const BotLevel& level) {
    BotScore s;
    bool allMet = false;
    s.GoalItems = CountGoalItems(outcome, goals, allMet, s.WastedItems);
    s.Wins = allMet;
    s.Lines = outcome.LinesCleared;
    s.IceCracked = IsOpen(goals, GoalType::Ice) ? outcome.IceCracked : 0;
    const BotBoard& after = outcome.Board;
    const std::vector<uint32_t> rows = BotRoom::RowMasks(after);
    for (const BotPiece* other : others) {
        if (!BotRoom::FitsAnywhere(rows, after.Width, BotRoom::ShapeOf(other->Offsets))) ++s.StuckPieces;
    }
    // With pieces left and none of them fitting, the tray ends the level.
    s.Loses = !s.Wins &&
              (outcome.Exploded || (!others.empty() && s.StuckPieces == static_cast<int>(others.size())));
    s.NoRoom =
        BotRoom::ChanceNothingFits(rows, after.Width, level.Library.empty() ? BigShapes() : level.Library);
    s.WalledInCells = BotRoom::WalledInCells(rows, after.Width);
    s.Border = BotRoom::Border(rows, after.Width);
    s.BombDanger = BombDanger(after);

    s.Immediate = (s.Wins ? WinWeight : 0) + LineWeight * s.Lines + GoalItemWeight * s.GoalItems +
                  IceCrackWeight * s.IceCracked + WastedItemWeight * s.WastedItems;
    s.Total = s.Immediate + (s.Loses ? LoseWeight : 0) + StuckPieceWeight * s.StuckPieces +
              NoRoomWeight * s.NoRoom + WalledInWeight * s.WalledInCells + BorderWeight * s.Border -
              s.BombDanger;
    return s;
}

std::vector<BotGoal> BotStrategy::GoalsAfter(const BotOutcome& outcome, const std::vector<BotGoal>& goals) {
    std::vector<BotGoal> after = goals;
    for (BotGoal& goal : after) {
        for (const auto& [type, color] : outcome.Collected) {
            if (Matches(goal, type, color)) --goal.Remaining;
        }
    }
    return after;
}

// Items beyond what a goal still needs bring nothing; a collection matches a goal by kind and, for
// colour-change blocks, by colour. Several goals of one kind each take the item, as the goal system counts.
//
// An item for a goal already reached does harm while another goal of its kind is open: the goal system keeps
// one remaining count per kind, which such an item lowers past what the open goal needs, and then no more
// blocks of that kind are planted on new pieces. (Two colour-change goals of different colours are the case.)
int BotStrategy::CountGoalItems(const BotOutcome& outcome, const std::vector<BotGoal>& goals, bool& allMet,
                                int& wasted) {
    int useful = 0;
    bool anyOpen = false;
    allMet = true;
    wasted = 0;
    for (const BotGoal& goal : goals) {
        int matched = 0;
        for (const auto& [type, color] : outcome.Collected) {
            if (Matches(goal, type, color)) ++matched;
        }
        if (goal.Remaining <= 0) {
            if (IsOpen(goals, goal.Type)) wasted += matched;
            continue;
        }
        anyOpen = true;
        useful += std::min(matched, goal.Remaining);
        if (matched < goal.Remaining) allMet = false;
    }
    if (!anyOpen) allMet = false;  // nothing left to win: the level is already over or has no goals
    return useful;
}

bool BotStrategy::IsOpen(const std::vector<BotGoal>& goals, GoalType type) {
    return std::any_of(goals.begin(), goals.end(),
                       [&](const BotGoal& goal) { return goal.Type == type && goal.Remaining > 0; });
}

// A bomb counts a move on every placement and is defused only by clearing a line through it. Each run of
// empty cells along its row (or column) takes at least one more piece, so the bomb is as dangerous as the
// share of its remaining moves that the easier of its two lines still needs; a bomb whose lines need more
// pieces than it has moves is as good as lost.
double BotStrategy::BombDanger(const BotBoard& board) {
    double danger = 0;
    for (int y = 0; y < board.Width; ++y) {
        for (int x = 0; x < board.Width; ++x) {
            const BotCell& cell = board.At({x, y});
            if (!cell.Occupied || cell.Type != BlockType::TimerBomb || cell.Cover != CoverType::None)
                continue;
            int rowRuns = 0, columnRuns = 0;
            for (int k = 0; k < board.Width; ++k) {
                if (!board.At({k, y}).Occupied && (k == 0 || board.At({k - 1, y}).Occupied)) ++rowRuns;
                if (!board.At({x, k}).Occupied && (k == 0 || board.At({x, k - 1}).Occupied)) ++columnRuns;
            }
            const int movesLeft = std::max(1, BotPlacement::TimerBombExplodeLife - cell.Life);
            const double share =
                std::min(1.0, static_cast<double>(std::min(rowRuns, columnRuns)) / movesLeft);
            danger += BombWeight * share * share;
        }
    }
    return danger;
}

}  // namespace bot
