#pragma once
// A headless engine for tween tests, with the log captured (misuse warnings are part of some contracts).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Log.h"

namespace engine::test {

class TweenFixture : public ::testing::Test {
protected:
    TweenFixture() {
        Log::ForgetOnceKeys();
        Log::SetSink([this](LogLevel, const std::string& text) { log.push_back(text); });
    }
    ~TweenFixture() override { Log::SetSink({}); }

    // Frames of `step` seconds until `seconds` have passed.
    void Run(double seconds, double step = 0.05) { engine.Advance(seconds, step); }
    // One frame of any length (the engine normally caps a frame at a third of a second).
    void LongFrame(double seconds) {
        engine.time().maximumDeltaTime = 1000.f;
        engine.Step(seconds);
    }
    GameObject& Make(const char* name) { return engine.scene().CreateGameObject(name); }
    TweenManager& Manager() { return engine.System<TweenManager>(); }
    float X(const GameObject& go) const { return go.transform().LocalPosition().x; }

    Engine engine;
    std::vector<std::string> log;
};

}  // namespace engine::test
