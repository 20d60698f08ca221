#pragma once
// A headless engine and a temporary data folder for the stand-in tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "support/TempDir.h"

namespace sdk::testing {

class SdkTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    // One frame: queued answers and due delays are delivered at its start.
    void Frame() { engine.Step(kFrame); }
    void Advance(double seconds) { engine.Advance(seconds, kFrame); }
    const std::filesystem::path& Folder() const { return dir.path(); }

    engine::TempDir dir;
    engine::Engine engine;
};

}  // namespace sdk::testing
