#pragma once
// The pointer a script drives. Each poll applies every step whose time has come (on the engine's unscaled
// clock); presses and releases queue up so that a click within one frame still shows as press, then release.
#include <functional>
#include <vector>

#include "app/PointerScript.h"
#include "engine/input/IPointerSource.h"
#include "engine/sdl/PointerSampleQueue.h"

namespace ornath::app {

class ScriptedPointerSource final : public engine::IPointerSource {
public:
    using Clock = std::function<double()>;

    ScriptedPointerSource(std::vector<PointerScriptStep> steps, Clock clock)
        : _steps(std::move(steps)), _clock(std::move(clock)) {}

    engine::PointerSample Poll() override;
    bool Finished() const { return _next >= _steps.size(); }
    // The time of the last step (0 for an empty script).
    double EndTime() const { return _steps.empty() ? 0.0 : _steps.back().time; }

private:
    std::vector<PointerScriptStep> _steps;
    Clock _clock;
    size_t _next = 0;
    engine::PointerSampleQueue _queue;
};

}  // namespace ornath::app
