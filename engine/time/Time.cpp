/*
 * Answers static time queries from the current engine's TimeState, or from a constant idle one
 * (zero times, scale 1) when there is no engine.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

namespace {
const TimeState& State() {
    static const TimeState idle{};
    Engine* e = Engine::CurrentOrNull();
    return e ? e->time() : idle;
}
}  // namespace

float Time::DeltaTime() { return State().deltaTime; }
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::TimeScale() { return State().timeScale; }
// Negative scales become 0, so -1 freezes scaled time; without an engine the call does nothing.
void Time::SetTimeScale(float scale) {
    if (Engine* e = Engine::CurrentOrNull()) e->time().timeScale = std::max(0.f, scale);
}
double Time::TimeSinceStart() { return State().time; }
double Time::RealtimeSinceStartup() { return State().unscaledTime; }
uint64_t Time::FrameCount() { return State().frameCount; }

}  // namespace engine
