#pragma once
// One entry of a piece library: a named shape with its forms.
#include <string>
#include <vector>

#include "gameplay/PuzzleForm.h"

struct PuzzleShape {
    std::string Name;
    std::vector<PuzzleForm> Forms;

    int BlockCount() const {
        return Forms.empty() ? 0 : static_cast<int>(Forms.front().BlocksOffset().size());
    }
};
