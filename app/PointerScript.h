#pragma once
// A scripted pointer for automated runs: timed press, move and release lines in reference-canvas units (the
// format is in the --help text). Parsing reports the first bad line with its number.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/util/Result.h"

namespace ornath::app {

struct PointerScriptStep {
    enum class Action { Press, Move, Release };
    double time = 0;  // seconds of game time since the start
    Action action = Action::Move;
    bool hasPosition = true;  // a release may leave the pointer where it is
    engine::Vector2 position;
    bool operator==(const PointerScriptStep&) const = default;
};

class PointerScript {
public:
    static engine::Result<std::vector<PointerScriptStep>> Parse(std::string_view text);
    static engine::Result<std::vector<PointerScriptStep>> Load(const std::filesystem::path& file);
};

}  // namespace ornath::app
