#pragma once
// One row of the reward multiplier table: the row applies up to LimtA rewards collected today.
#include <vector>

struct RdmLimtBean {
    int LimtA = 0;
    double Ctr = 0;

    // (10, 10), (20, 8), (30, 5), (40, 3), (50, 1), (60, 0.8)
    static std::vector<RdmLimtBean> BuiltIn() {
        return {{10, 10}, {20, 8}, {30, 5}, {40, 3}, {50, 1}, {60, 0.8}};
    }
    bool operator==(const RdmLimtBean&) const = default;
};
