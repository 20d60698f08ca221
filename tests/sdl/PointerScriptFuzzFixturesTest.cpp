// Pointer scripts the fuzzing found faults with (tests/fixtures/fuzz/pointer_script): each must be refused
// with a reason, or read as steps the driver can play.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "app/PointerScript.h"
#include "support/TestPaths.h"

using ornath::app::PointerScript;

// Load either gives steps or an error text, and both outcomes pass as long as the text is not
// empty or the numbers are finite.
TEST(PointerScriptFuzzFixturesTest, EveryFoundScriptIsRefusedOrPlayable) {
    const std::filesystem::path folder = engine::TestFixturesDir() / "fuzz" / "pointer_script";
    int scripts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Counted before loading, so refused scripts count too.
        ++scripts;
        const auto steps = PointerScript::Load(entry.path());
        if (!steps) {
            EXPECT_FALSE(steps.error().empty()) << entry.path();
            continue;
        }
        for (const auto& step : steps.value()) {
            EXPECT_TRUE(std::isfinite(step.time)) << entry.path();
            EXPECT_TRUE(std::isfinite(step.position.x) && std::isfinite(step.position.y)) << entry.path();
        }
    }
    // With an empty folder the loop would check nothing and the test would pass unnoticed.
    EXPECT_GT(scripts, 0);
}

TEST(PointerScriptFuzzFixturesTest, ACoordinateBeyondAFloatIsNotANumberThePointerCanTake) {
    const auto steps =
        PointerScript::Load(engine::TestFixturesDir() / "fuzz" / "pointer_script" / "coordinate-beyond-float.txt");
    // Must stop the test here if the script loads, since the next line reads the error.
    ASSERT_FALSE(steps);
    EXPECT_NE(steps.error().find("line 1: X and Y must be numbers"), std::string::npos) << steps.error();
    // A float reaches about 3.4028e38, so 3.4e38 of either sign still fits and must not be refused
    // along with the larger value.
    EXPECT_TRUE(PointerScript::Parse("0.5 press 3.4e38 -3.4e38\n")) << "the largest floats still read";
}
