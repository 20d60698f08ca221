#pragma once
// The one loop that owns time. Step(realDelta) runs a frame in this order: main-thread queue, input, pending
// starts, updates, routines and timers, tweens, late updates and late work, destroy flush, render.
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/core/Scene.h"
#include "engine/time/Time.h"

namespace engine {

class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // The engine whose frame is running (the most recently created live one).
    static Engine& Current();
    static Engine* CurrentOrNull();

    Scene& scene() { return *_scene; }
    TimeState& time() { return _time; }
    const TimeState& time() const { return _time; }
    PrefabRegistry& prefabs() { return _prefabs; }
    MainThreadQueue& mainThread() { return _mainThread; }

    // One frame. realDelta is the real time since the last frame, in seconds.
    void Step(double realDelta);
    // Runs frames of `step` seconds until `seconds` have passed (tests and headless runs).
    void Advance(double seconds, double step = 1.0 / 60.0);

    // Delivers OnApplicationPause to every active behaviour (focus loss, minimise, quit).
    void ApplicationPause(bool paused);

    // Builds the named prefab under `parent` (a root when null). Returns null, logging once, when unknown.
    GameObject* Instantiate(const std::string& prefabName, GameObject* parent = nullptr);
    GameObject& Instantiate(const PrefabRegistry::Builder& builder, GameObject* parent = nullptr);

    template <class T>
    T& System() {
        const std::type_index key(typeid(T));
        auto it = _systemIndex.find(key);
        if (it != _systemIndex.end()) return static_cast<T&>(*_systems[it->second]);
        auto sys = std::make_unique<T>(*this);
        T& ref = *sys;
        _systemIndex.emplace(key, _systems.size());
        _systems.push_back(std::move(sys));
        return ref;
    }
    template <class T>
    T* FindSystem() {
        auto it = _systemIndex.find(std::type_index(typeid(T)));
        return it == _systemIndex.end() ? nullptr : static_cast<T*>(_systems[it->second].get());
    }

    // Frame-rate wishes of the game; the app's loop honours them.
    int targetFrameRate = 60;
    int vSyncCount = 0;
    // Set by the game to ask the app to quit at the end of the frame.
    bool quitRequested = false;

private:
    void TickSystems(FramePhase phase);

    Engine* _previous = nullptr;
    TimeState _time;
    PrefabRegistry _prefabs;
    MainThreadQueue _mainThread;
    std::vector<std::unique_ptr<IEngineSystem>> _systems;
    std::unordered_map<std::type_index, size_t> _systemIndex;
    std::unique_ptr<Scene> _scene;
    std::unique_ptr<GameObject> _stagingOwner;
};

}  // namespace engine
