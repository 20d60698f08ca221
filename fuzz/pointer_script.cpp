// Pointer scripts (--script FILE): timed press, move and release lines.
#include <cmath>

#include "app/PointerScript.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ornath::fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = ornath::fuzz::AsText(data, size);
    const auto steps = ornath::app::PointerScript::Parse(text);
    // The game reads the script from its file.
    const auto file = ornath::fuzz::ScratchDir() / "script.txt";
    ornath::fuzz::WriteFile(file, text);
    const auto loaded = ornath::app::PointerScript::Load(file);
    FUZZ_CHECK(steps.ok() == loaded.ok(), "the file and the text read differently");
    if (!steps.ok()) return 0;
    FUZZ_CHECK(steps.value() == loaded.value(), "the file and the text read differently");
    // Times never go back, and every number is one the driver can step to.
    double last = 0;
    for (const auto& step : steps.value()) {
        FUZZ_CHECK(std::isfinite(step.time) && step.time >= last, "time goes back or is not a number");
        FUZZ_CHECK(std::isfinite(step.position.x) && std::isfinite(step.position.y), "position not a number");
        last = step.time;
    }
    return 0;
}
