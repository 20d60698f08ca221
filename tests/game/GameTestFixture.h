/*
 * Redirects the process-wide data path and log sink to one test's own folder and list, and resets
 * them afterwards. Tests derive from the fixture, write files into the folder, run the engine and
 * then inspect files and captured lines. The engine is built by a member initialiser, before the
 * constructor body redirects anything.
 */
#pragma once
// Headless set-up for the game's tests: a fresh engine, a temporary data folder, the real assets, a manual
// wall clock and captured log lines.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/TestPaths.h"
#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Application.h"
#include "engine/storage/FileIO.h"
#include "engine/time/DateTime.h"
#include "engine/time/WallClock.h"
#include "engine/util/Log.h"
#include "support/TempDir.h"

class GameTestFixture : public ::testing::Test {
protected:
    GameTestFixture() {
        engine::Application::SetDataPath(_dir.path());
        engine::Log::SetSink([this](engine::LogLevel, const std::string& line) { logLines.push_back(line); });
        engine::Resources::SetRoot({});
        clock->Set(At("2024-03-10 10:00:00"));
    }
    ~GameTestFixture() override {
        // The engine goes first, while its data folder and log sink are still in place. The sink
        // must be cleared here too, because it captures `this` and would write into logLines after
        // the fixture is gone.
        _engine.reset();
        engine::Resources::SetRoot({});
        engine::Log::SetSink({});
        engine::Application::SetDataPath(engine::Application::DefaultDataPath());
    }

    // The text must parse, since the result is dereferenced without a check.
    static std::chrono::system_clock::time_point At(const char* text) { return *engine::ParseDateTime(text); }

    engine::Engine& Engine() { return *_engine; }
    engine::Scene& Scene() { return _engine->scene(); }
    // Drops the scene and everything in it, as the end of a run does, and starts a new one.
    void Restart() {
        // Resetting first destroys the old engine before the new one is built; assigning alone
        // would have both alive for a moment.
        _engine.reset();
        _engine = std::make_unique<engine::Engine>();
    }

    std::filesystem::path DataFile(const std::string& name) const { return _dir.path() / name; }
    std::string ReadData(const std::string& name) const {
        // A file that cannot be read gives the same empty string as an empty file.
        auto r = engine::ReadTextFile(DataFile(name));
        return r ? r.value() : std::string();
    }
    void WriteData(const std::string& name, const std::string& text) const {
        ASSERT_TRUE(engine::WriteFileAtomic(DataFile(name), text).ok());
    }
    std::vector<std::filesystem::path> DataFiles() const {
        std::vector<std::filesystem::path> out;
        for (const auto& e : std::filesystem::directory_iterator(_dir.path()))
            out.push_back(e.path().filename());
        return out;
    }
    static std::filesystem::path Fixtures() { return engine::TestFixturesDir() / "game"; }

    bool Logged(const std::string& part) const {
        for (const auto& l : logLines) {
            if (l.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> logLines;
    std::shared_ptr<engine::ManualWallClock> clock = std::make_shared<engine::ManualWallClock>();

private:
    engine::TempDir _dir;
    std::unique_ptr<engine::Engine> _engine = std::make_unique<engine::Engine>();
};
