// A single tunable number (config/GoalProbability and every other {"_value": x} asset).
#include <cmath>

#include "gameplay/FloatValueSO.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ornath::fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto parsed = FloatValueSO::Parse(ornath::fuzz::AsText(data, size));
    if (parsed) FUZZ_CHECK(std::isfinite(parsed.value().Value()), "a value that is not a number");
    return 0;
}
