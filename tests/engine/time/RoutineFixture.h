#pragma once
// Shared set-up for the routine and timer tests: a headless engine stepped at 60 Hz, behaviours to own
// routines, and a sentinel that tells whether a coroutine frame was destroyed (and how often).
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/util/Log.h"

namespace engine::routine_test {

// Lives in a coroutine body; its destructor runs exactly when the frame is destroyed (or the scope ends).
struct FrameSentinel {
    explicit FrameSentinel(int& destroyed) : _destroyed(destroyed) {}
    FrameSentinel(const FrameSentinel&) = delete;
    FrameSentinel& operator=(const FrameSentinel&) = delete;
    ~FrameSentinel() { ++_destroyed; }
    int& _destroyed;
};

// What a test routine reports: how often it resumed, and how often its frame went away.
struct Probe {
    int resumes = 0;
    int destroyed = 0;
};

struct Host : Behaviour {};

// Error lines logged while it lives.
class ErrorLog {
public:
    ErrorLog() {
        Log::SetSink([this](LogLevel level, const std::string& text) {
            if (level >= LogLevel::Warning) lines.push_back(text);
        });
    }
    ~ErrorLog() { Log::SetSink({}); }
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;
    bool Contains(const std::string& fragment) const {
        for (const auto& l : lines) {
            if (l.find(fragment) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::string> lines;
};

class RoutineTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    // Declared before the engine: routines still running at the end are destroyed by its teardown.
    std::vector<std::string> trace;
    std::deque<Probe> probes;
    Engine engine;

    Probe& NewProbe() { return probes.emplace_back(); }

    RoutineScheduler& scheduler() { return engine.System<RoutineScheduler>(); }
    GameObject& MakeObject(const std::string& name, GameObject* parent = nullptr) {
        return engine.scene().CreateGameObject(name, parent);
    }
    Host& MakeHost(const std::string& name = "host", GameObject* parent = nullptr) {
        return MakeObject(name, parent).AddComponent<Host>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(kFrame);
    }
    // Steps until `done` holds (at most `limit` frames) and returns how many frames that took.
    template <class Done>
    int FramesUntil(Done done, int limit = 10000) {
        int frames = 0;
        while (!done() && frames < limit) {
            engine.Step(kFrame);
            ++frames;
        }
        return frames;
    }
};

}  // namespace engine::routine_test
