#pragma once

#include <filesystem>

namespace engine {

// The checkout's folders the tests read from. Only TestPaths.cpp is compiled with them, so the test objects
// stay the same in every working copy.
std::filesystem::path TestFixturesDir();  // tests/fixtures
std::filesystem::path TestAssetsDir();    // assets

}  // namespace engine
