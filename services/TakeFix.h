#pragma once
// One entry of the reward pacing's take table: a target amount of money (Rdm) with its token (Toke, which
// also names the entry's submission flags), and the target and reward lists the table carries. The pacing
// reads only Toke and Rdm of the fifth entry.
#include <string>
#include <vector>

enum class TargetKind { NormalEgg = 0 };
enum class RewardKind { Coin = 0, Diamond = 1 };

struct TargetEntry {
    TargetKind Type = TargetKind::NormalEgg;
    double Num = 0;
    bool operator==(const TargetEntry&) const = default;
};

struct RewardEntry {
    RewardKind Type = RewardKind::Coin;
    double Num = 0;
    bool operator==(const RewardEntry&) const = default;
};

struct TakeFix {
    int ID = 0;
    std::string Toke;
    double Rdm = 0;
    std::vector<TargetEntry> Targets;
    std::vector<RewardEntry> Rewards;
    bool operator==(const TakeFix&) const = default;
};
