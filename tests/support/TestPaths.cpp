/*
 * Turns two folder macros into paths for the tests.
 */
#include "support/TestPaths.h"

namespace engine {

std::filesystem::path TestFixturesDir() { return ORNATH_FIXTURES_DIR; }
std::filesystem::path TestAssetsDir() { return ORNATH_ASSETS_DIR; }

}  // namespace engine
