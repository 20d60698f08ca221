/*
 * Runs the frame loop over the main-thread queue, the engine systems and one scene, with g_current
 * naming the engine that Current() answers. Step moves the clocks first, then passes control
 * through the phases in a fixed order, so later phases see what earlier ones changed in the same
 * frame. On destruction, systems are shut down while the scene still exists and freed after it.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <cstdio>

namespace engine {

namespace {
// The engine a frame belongs to. Engines nest in tests (each restores its predecessor when it goes away).
Engine* g_current = nullptr;
}  // namespace

// The scene is built before g_current changes, so until then Current() still answers the previous
// engine.
Engine::Engine() : _previous(g_current), _scene(std::make_unique<Scene>(this)) { g_current = this; }

Engine::~Engine() {
    for (auto& s : _systems) s->Shutdown();
    _scene.reset();
    _systems.clear();
    if (g_current == this) g_current = _previous;
}

Engine& Engine::Current() {
    assert(g_current && "no engine: create an engine::Engine before using scene services");
    return *g_current;
}

Engine* Engine::CurrentOrNull() { return g_current; }

void Engine::TickSystems(FramePhase phase) {
    // Index loop: a system may create another system during its tick.
    for (size_t i = 0; i < _systems.size(); ++i) _systems[i]->Tick(phase, _time);
}

void Engine::Step(double realDelta) {
    Engine* outer = g_current;
    g_current = this;
    realDelta = std::max(0.0, realDelta);
    // Caps a long frame: with maximumDeltaTime at 0.1, a stall of 2 seconds moves even the
    // unscaled clock by only 0.1.
    const float unscaled = static_cast<float>(std::min<double>(realDelta, _time.maximumDeltaTime));
    _time.unscaledDeltaTime = unscaled;
    _time.deltaTime = unscaled * std::max(0.f, _time.timeScale);
    _time.unscaledTime += unscaled;
    _time.time += _time.deltaTime;
    ++_time.frameCount;

    // The clocks have already moved on, so queued work sees this frame's time.
    _mainThread.Drain();
    TickSystems(FramePhase::FrameStart);
    TickSystems(FramePhase::Input);
    _scene->RunPendingStarts();
    _scene->RunUpdates();
    TickSystems(FramePhase::Routines);
    TickSystems(FramePhase::Tweens);
    _scene->RunLateUpdates();
    TickSystems(FramePhase::LateWork);
    _scene->FlushDestroyed();
    TickSystems(FramePhase::Render);
    // Hands back to the engine that was current, which matters when one engine steps another
    // inside its own frame.
    g_current = outer ? outer : this;
}

void Engine::Advance(double seconds, double step) {
    if (step <= 0) step = 1.0 / 60.0;
    // Adding 0.5 rounds to the nearest whole frame: 0.5 seconds in steps of 0.3 gives 2.17, so 2
    // frames.
    const auto frames = static_cast<long>(seconds / step + 0.5);
    for (long i = 0; i < frames; ++i) Step(step);
}

void Engine::ApplicationPause(bool paused) { _scene->BroadcastApplicationPause(paused); }

GameObject& Engine::Instantiate(const PrefabRegistry::Builder& builder, GameObject* parent) {
    // Build under an inactive staging root so the prefab's behaviours wake up only when it is complete.
    GameObject& staging = _scene->CreateGameObject("__staging");
    staging.SetActive(false);
    GameObject& built = builder(*_scene, staging);
    // Moved out first, so the result is no longer a child of the staging root when that is
    // destroyed.
    built.SetParent(parent, false);
    _scene->Destroy(&staging);
    return built;
}

GameObject* Engine::Instantiate(const std::string& prefabName, GameObject* parent) {
    const PrefabRegistry::Builder* b = _prefabs.Find(prefabName);
    if (!b) {
        std::fprintf(stderr, "[warning] unknown prefab '%s'\n", prefabName.c_str());
        return nullptr;
    }
    return &Instantiate(*b, parent);
}

}  // namespace engine
